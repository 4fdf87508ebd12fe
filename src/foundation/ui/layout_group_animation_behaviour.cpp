/*
 * Makes a layout group bounce at intervals by stretching its spacing along a curve and putting it
 * back. The resting spacing is recorded at start; each update launches a routine if none is held,
 * and the routine clears the shared handle as its last act so that a later update can begin the
 * next cycle.
 */
#include "foundation/ui/layout_group_animation_behaviour.h"

#include "platform/core/time.h"

namespace KavoUI {

ENGINE_REGISTER(LayoutGroupAnimationBehaviour, "KavoUI.LayoutGroupAnimationBehaviour");

void LayoutGroupAnimationBehaviour::Describe(Engine::Schema<LayoutGroupAnimationBehaviour>& schema) {
    schema.Field("m_TimeBeforeBounce", &LayoutGroupAnimationBehaviour::m_TimeBeforeBounce);
    schema.Field("m_BounceDuration", &LayoutGroupAnimationBehaviour::m_BounceDuration);
    schema.Field("m_AnimationCurve", &LayoutGroupAnimationBehaviour::m_AnimationCurve);
    schema.Field("m_BounceDistance", &LayoutGroupAnimationBehaviour::m_BounceDistance);
    schema.Field("m_HorizontalOrVerticalLayoutGroup",
                 &LayoutGroupAnimationBehaviour::m_HorizontalOrVerticalLayoutGroup);
}

void LayoutGroupAnimationBehaviour::Reset() {
    m_TimeBeforeBounce = 6.0f;
    m_BounceDuration = 1.0f;
    m_BounceDistance = 10.0f;
}

Engine::LinearLayoutGroup* LayoutGroupAnimationBehaviour::HorizontalLayoutGroup() {
    // Looked up when no group is assigned, then kept. The result is null if the node has none, so
    // callers test it.
    if (!m_HorizontalOrVerticalLayoutGroup)
        m_HorizontalOrVerticalLayoutGroup = GetComponent<Engine::LinearLayoutGroup>();
    return m_HorizontalOrVerticalLayoutGroup.Get();
}

void LayoutGroupAnimationBehaviour::SetSpacing(float spacing) {
    if (Engine::LinearLayoutGroup* group = HorizontalLayoutGroup())
        group->SetSpacing(spacing);
}

void LayoutGroupAnimationBehaviour::OnStart() {
    // Read before a bounce alters the spacing, since each cycle measures from this value and
    // returns to it.
    if (Engine::LinearLayoutGroup* group = HorizontalLayoutGroup())
        m_StartingWidth = group->Spacing();
}

void LayoutGroupAnimationBehaviour::OnUpdate() {
    if (m_BounceRoutine)
        return;
    // A cycle of no length ends inside the call that starts it; its handle is then already cleared.
    Engine::RoutineHandle handle = StartRoutine(BounceAsync());
    if (handle.IsRunning())
        m_BounceRoutine = handle;
}

void LayoutGroupAnimationBehaviour::OnDisable() {
    // Cut short mid-bounce, the row would keep its stretched spacing and never bounce again.
    if (m_BounceRoutine) {
        Engine::Routines::Stop(m_BounceRoutine);
        m_BounceRoutine = {};
        if (HasStarted())
            SetSpacing(m_StartingWidth);
    }
}

void LayoutGroupAnimationBehaviour::OnDestroy() {
    Engine::Routines::Stop(m_BounceRoutine);
}

Engine::Routine LayoutGroupAnimationBehaviour::BounceAsync() {
    for (float t = 0; t < m_TimeBeforeBounce; t += Engine::Time::DeltaTime())
        co_await Engine::NextFrame();
    for (float i = 0; i < m_BounceDuration; i += Engine::Time::DeltaTime()) {
        // With a resting spacing of 4, a distance of 10 and a duration of 2, i = 0.5 reads the
        // curve at 0.25; a curve value of 0.6 there gives a spacing of 10. A duration of zero
        // skips the loop, and with it the division.
        SetSpacing(m_StartingWidth + m_AnimationCurve.Evaluate(i / m_BounceDuration) * m_BounceDistance);
        co_await Engine::NextFrame();
    }
    // The last sample falls short of the curve's end, so the resting value is set outright.
    SetSpacing(m_StartingWidth);
    m_BounceRoutine = {};
}

}  // namespace KavoUI
