/*
 * Holds the one current behaviour of a rig, switches it, updates it and passes messages on to the
 * receivers gathered from its node's tree. SetBehaviour closes the old behaviour before opening
 * the new one. Enabling and disabling the component switches the stored behaviour on and off, and
 * joins or leaves the rig driver.
 */
#include "playset/rigs/behaviours/rig_behaviour_driver.h"

#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/rigs/rigs/rig_driver.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(RigBehaviourDriver, "KavoPlayset.Rigs.Behaviours.RigBehaviourDriver");

void RigBehaviourDriver::Describe(Engine::Schema<RigBehaviourDriver>& schema) {
    schema.Field("m_Behaviour", &RigBehaviourDriver::m_Behaviour);
    schema.Field("m_DriverPriority", &RigBehaviourDriver::m_DriverPriority);
}

IRigBehaviour* RigBehaviourDriver::Behaviour() const {
    return dynamic_cast<IRigBehaviour*>(m_Behaviour.Get());
}

void RigBehaviourDriver::SetBehaviour(IRigBehaviour* behaviour, bool force) {
    if (!force && behaviour == Behaviour())
        return;
    // In a forced call with the current behaviour, the same object gets Deactivate and then
    // Activate, so it restarts.
    if (IRigBehaviour* current = Behaviour())
        current->Deactivate();
    // Only a scene component is kept as current, but the behaviour given is activated all the same.
    m_Behaviour = dynamic_cast<Engine::Component*>(behaviour);
    if (behaviour)
        behaviour->Activate();
    m_TimeBehaviourActivated = Engine::Time::Now();
}

void RigBehaviourDriver::UpdateDriver() {
    if (IRigBehaviour* behaviour = Behaviour())
        behaviour->UpdateBehaviour();
}

Rigs::RigDriver* RigBehaviourDriver::GetRigDriver() {
    return Engine::CachedInParent(m_RigDriver, GetNode());
}

float RigBehaviourDriver::TimeSinceBehaviourActivated() const {
    return Engine::Time::Now() - m_TimeBehaviourActivated;
}

const std::vector<Engine::Ref<IRigBehaviourMessageReceiver>>& RigBehaviourDriver::Receivers() {
    if (!m_ReceiversGathered) {
        // An empty result counts as gathered too: the search runs once, and a receiver added to
        // the tree later gets no messages.
        m_ReceiversGathered = true;
        for (IRigBehaviourMessageReceiver* receiver : GetNode().GetComponentsInChildren<IRigBehaviourMessageReceiver>())
            m_Receivers.emplace_back(receiver);
    }
    return m_Receivers;
}

void RigBehaviourDriver::DispatchMessage(RigBehaviourMessage& message) {
    // The list never changes once gathered, so a nested dispatch walks it from the start undisturbed.
    const std::vector<Engine::Ref<IRigBehaviourMessageReceiver>>& receivers = Receivers();
    for (const Engine::Ref<IRigBehaviourMessageReceiver>& receiver : receivers)
        if (IRigBehaviourMessageReceiver* alive = receiver.Get())
            alive->ReceiveMessage(message);
}

void RigBehaviourDriver::OnEnable() {
    // Forced because the behaviour is already the stored one; otherwise the equality test would
    // return before Activate.
    SetBehaviour(Behaviour(), true);
    RigMembership::Join(*this, m_RigDriver, GetNode());
}

void RigBehaviourDriver::OnDisable() {
    // The behaviour is switched off but stays stored, which lets OnEnable start it again.
    if (IRigBehaviour* behaviour = Behaviour())
        behaviour->Deactivate();
    RigMembership::Leave(*this, m_RigDriver, GetNode());
}

}  // namespace KavoPlayset::Rigs::Behaviours
