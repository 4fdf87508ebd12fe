/*
 * Finds the trigger belonging to a given piece and passes a face request from it up to the nearest
 * rig dispatcher above. The answer travels back inside the message.
 */
#include "playset/pieces/props/stagings/trigger_rig_reaction.h"

#include "playset/pieces/piece.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(TriggerRigReaction, "KavoPlayset.Pieces.TriggerRigReaction");

void TriggerRigReaction::Describe(Engine::Schema<TriggerRigReaction>&) {}

TriggerRigReaction* TriggerRigReaction::FindInstance(IPiece* piece) {
    Sockets::Socketable* socketable = piece ? piece->GetSocketable() : nullptr;
    if (!socketable)
        return nullptr;
    auto* trigger = socketable->GetNode().GetComponentInChildren<TriggerRigReaction>();
    // The search below the node can land on a trigger of another piece attached there, so the
    // trigger must name this piece as its nearest one above.
    return trigger && trigger->Piece() == piece ? trigger : nullptr;
}

IPiece* TriggerRigReaction::Piece() {
    return GetNode().GetComponentInParent<IPiece>(true);
}

bool TriggerRigReaction::TriggerFaceReaction() {
    auto* dispatcher = GetNode().GetComponentInParent<Rigs::Behaviours::IRigBehaviourMessageDispatcher>(true);
    if (!dispatcher)
        return false;
    Rigs::Behaviours::TriggerFaceReactionMessage message;
    // Success is read only after dispatch, since the handlers report through the message itself.
    dispatcher->DispatchMessage(message);
    return message.Success;
}

}  // namespace KavoPlayset::Pieces
