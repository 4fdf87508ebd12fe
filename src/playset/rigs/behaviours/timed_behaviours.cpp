/*
 * Two behaviours that wait from their activation and then act: one sends a timeout message and
 * leaves the choice of the next state to the receivers, the other switches a given driver itself.
 * Both restart their wait in Activate() and test it at each update; the first counts fixed-step
 * time, the second frame time.
 */
#include "playset/rigs/behaviours/timed_behaviours.h"

#include "platform/core/time.h"
#include "playset/rigs/behaviours/rig_behaviour_driver.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(TimeoutBehaviour, "KavoPlayset.Rigs.Behaviours.TimeoutBehaviour");
ENGINE_REGISTER(SetBehaviourAfterDelay, "KavoPlayset.Rigs.Behaviours.SetBehaviourAfterDelay");

void TimeoutBehaviour::Describe(Engine::Schema<TimeoutBehaviour>& schema) {
    schema.Field("m_Duration", &TimeoutBehaviour::m_Duration);
}

void TimeoutBehaviour::Activate() {
    m_TimeActivated = Engine::Time::FixedTime();
}

float TimeoutBehaviour::TimeSinceActivated() const {
    return Engine::Time::FixedTime() - m_TimeActivated;
}

// The duration must be exceeded, not just reached: with 2 seconds, an update at exactly 2 does
// nothing. After that a message goes out at each update until the rig leaves this behaviour.
void TimeoutBehaviour::UpdateBehaviour() {
    if (TimeSinceActivated() <= m_Duration)
        return;
    TimeoutMessage message;
    RigBehaviourMessage::Dispatch(*this, message);
}

void SetBehaviourAfterDelay::Describe(Engine::Schema<SetBehaviourAfterDelay>& schema) {
    schema.Field("m_BehaviourDriver", &SetBehaviourAfterDelay::m_BehaviourDriver);
    schema.Field("m_Behaviour", &SetBehaviourAfterDelay::m_Behaviour);
    schema.Field("m_Delay", &SetBehaviourAfterDelay::m_Delay);
}

IRigBehaviour* SetBehaviourAfterDelay::Behaviour() const {
    return dynamic_cast<IRigBehaviour*>(m_Behaviour.Get());
}

void SetBehaviourAfterDelay::Activate() {
    m_TimeActivated = Engine::Time::Now();
}

float SetBehaviourAfterDelay::TimeSinceActivated() const {
    return Engine::Time::Now() - m_TimeActivated;
}

// Unforced, so the repeated calls after the delay leave the new behaviour running instead of
// activating it again.
void SetBehaviourAfterDelay::UpdateBehaviour() {
    RigBehaviourDriver* driver = m_BehaviourDriver.Get();
    if (TimeSinceActivated() > m_Delay && driver)
        driver->SetBehaviour(Behaviour(), false);
}

}  // namespace KavoPlayset::Rigs::Behaviours
