/*
 * Carries a behaviour's message up the node tree to the dispatcher that hands it to the rig, and
 * settles whether a look target can be eaten.
 */
#include "playset/rigs/behaviours/rig_behaviour_message.h"

#include "platform/scene/component.h"
#include "platform/scene/node.h"
#include "playset/pieces/eating/eating.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/looking/look_target.h"

namespace KavoPlayset::Rigs::Behaviours {

void RigBehaviourMessage::Dispatch(IRigBehaviour& sender, RigBehaviourMessage& message) {
    // The sender is known only as a behaviour; one that is not a component has no node to search
    // from, so its message is dropped.
    auto* component = dynamic_cast<Engine::Component*>(&sender);
    if (!component)
        return;
    if (auto* dispatcher = component->GetNode().GetComponentInParent<IRigBehaviourMessageDispatcher>(true))
        dispatcher->DispatchMessage(message);
}

// Edibility is worked out once, here, so IsEdible() gives every receiver of the message the same
// answer.
LookTargetFocusMessage::LookTargetFocusMessage(Looking::ILookTarget* target)
    : m_Target(target), m_IsEdible(IsTargetEdible(target)) {}

bool LookTargetFocusMessage::IsTargetEdible(Looking::ILookTarget* target) {
    auto* component = dynamic_cast<Engine::Component*>(target);
    if (!component)
        return false;
    const Eating::IEdible* edible = component->GetNode().GetComponentInParent<Eating::IEdible>(true);
    return Eating::EdibleUtil::IsEdible(edible);
}

}  // namespace KavoPlayset::Rigs::Behaviours
