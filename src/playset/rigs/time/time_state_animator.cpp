#include "playset/rigs/time/time_state_animator.h"

#include "playset/rigs/time/time_state_manager.h"

namespace KavoPlayset::Time {

ENGINE_REGISTER(TimeStateAnimator, "KavoPlayset.Time.TimeStateAnimator");

void TimeStateAnimator::Describe(Engine::Schema<TimeStateAnimator>&) {}

void TimeStateAnimator::OnWake() {
    AttachStarter();
}

void TimeStateAnimator::OnEnable() {
    // An animation that died with its node never re-attached the starter; without this the listener would
    // never animate again.
    if (!m_Animation.IsRunning())
        AttachStarter();
    // Without a manager in the scene there is no time of day to follow.
    if (TimeStateManager* manager = TimeStateManager::Instance())
        manager->Add(this);
}

void TimeStateAnimator::OnDisable() {
    if (TimeStateManager* manager = TimeStateManager::Instance())
        manager->Remove(this);
}

void TimeStateAnimator::TimeStateChanged(TimeState timeState) {
    if (RecordTarget(timeState))
        OnTimeChanged();
}

void TimeStateAnimator::AttachStarter() {
    OnTimeChanged.Unsubscribe(m_Starter);
    m_Starter = OnTimeChanged.Subscribe(this, &TimeStateAnimator::StartAnimation);
}

void TimeStateAnimator::StartAnimation() {
    OnTimeChanged.Unsubscribe(m_Starter);
    m_Animation = StartRoutine(AnimateAsync());
}

void TimeStateAnimator::AnimationEnded() {
    AttachStarter();
}

}  // namespace KavoPlayset::Time
