#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/rigs/time/time_state.h"

namespace KavoPlayset::Time {

/// What the listeners that animate toward the time of day share: they join the scene's manager while enabled,
/// and run one animation at a time. While none runs, OnTimeChanged holds the starter; a change told during an
/// animation only records the new target, and the running animation heads for it from its next step.
class TimeStateAnimator : public Engine::Component, public ITimeStateListener {
public:
    static void Describe(Engine::Schema<TimeStateAnimator>& schema);

    void TimeStateChanged(TimeState timeState) final;

    Engine::Event<> OnTimeChanged;

protected:
    /// Records the target for the new state; false when nothing is to be animated.
    virtual bool RecordTarget(TimeState timeState) = 0;
    /// The animation; it calls AnimationEnded when it is done.
    virtual Engine::Routine AnimateAsync() = 0;
    void AnimationEnded();

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void StartAnimation();
    void AttachStarter();

    Engine::Connection m_Starter;
    Engine::RoutineHandle m_Animation;
};

}  // namespace KavoPlayset::Time
