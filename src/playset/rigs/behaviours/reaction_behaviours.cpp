/*
 * Turns rig events into one-shot effects: activating the one behaviour steps a toggle, and a
 * trigger message makes the other component call Activate on its chosen reaction.
 */
#include "playset/rigs/behaviours/reaction_behaviours.h"

#include "platform/scene/node.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/rigs/toggles/toggle.h"

namespace KavoPlayset::Rigs::Behaviours {

ENGINE_REGISTER(ToggleOnBehaviour, "KavoPlayset.Rigs.Behaviours.ToggleOnBehaviour");
ENGINE_REGISTER(BodyReactionActivator, "KavoPlayset.Rigs.Behaviours.BodyReactionActivator");

void ToggleOnBehaviour::Describe(Engine::Schema<ToggleOnBehaviour>& schema) {
    schema.Field("m_Toggle", &ToggleOnBehaviour::m_Toggle);
}

Toggles::Toggle* ToggleOnBehaviour::GetToggle() {
    // A toggle already set wins over the node's own; while neither exists, the lookup runs again
    // at each call.
    if (!m_Toggle)
        m_Toggle = GetNode().GetComponent<Toggles::Toggle>();
    return m_Toggle.Get();
}

void ToggleOnBehaviour::Trigger() {
    if (Toggles::Toggle* toggle = GetToggle())
        toggle->ToggleNext();
}

void BodyReactionActivator::Describe(Engine::Schema<BodyReactionActivator>& schema) {
    schema.Field("m_BodyReaction", &BodyReactionActivator::m_BodyReaction);
}

IRigBehaviour* BodyReactionActivator::BodyReaction() const {
    return dynamic_cast<IRigBehaviour*>(m_BodyReaction.Get());
}

void BodyReactionActivator::ReceiveMessage(RigBehaviourMessage& message) {
    // The rig hands its receivers messages of other kinds as well, and those are passed over here.
    if (!dynamic_cast<TriggerBodyReactionMessage*>(&message))
        return;
    if (IRigBehaviour* reaction = BodyReaction())
        reaction->Activate();
}

}  // namespace KavoPlayset::Rigs::Behaviours
