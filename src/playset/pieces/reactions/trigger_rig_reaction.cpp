/*
 * Decides when a creature reacts with its face or body and sends the request to its rig as a
 * message. Attach events on the piece or its socket lead to a face reaction by chance, while a tap
 * asks for a face and falls back to the body. Both kinds share m_TimeLastTriggered, so either one
 * starts the same waiting interval. Subscriptions last from OnEnable to OnDisable.
 */
#include "playset/pieces/reactions/trigger_rig_reaction.h"

#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/node.h"
#include "playset/pieces/piece.h"
#include "playset/rigs/behaviours/rig_behaviour.h"
#include "playset/rigs/behaviours/rig_behaviour_message.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Pieces {

ENGINE_REGISTER(TriggerRigReaction, "KavoPlayset.Pieces.TriggerRigReaction");

void TriggerRigReaction::Describe(Engine::Schema<TriggerRigReaction>& schema) {
    schema.Field("Face", &TriggerRigReaction::m_Face);
    schema.Field("BodyReactionInterval", &TriggerRigReaction::m_BodyReactionInterval);
    schema.Field("SocketReactionProbability", &TriggerRigReaction::m_SocketReactionProbability);
}

void TriggerRigReaction::Reset() {
    SetPacing(DEFAULT_BODY_REACTION_INTERVAL, DEFAULT_SOCKET_REACTION_PROBABILITY);
}

void TriggerRigReaction::SetPacing(float bodyReactionInterval, float socketReactionProbability) {
    m_BodyReactionInterval = bodyReactionInterval;
    m_SocketReactionProbability = socketReactionProbability;
}

// The search goes down from the piece's node and may reach the trigger of another piece below it,
// so the result counts only if its own nearest piece is the one asked for.
TriggerRigReaction* TriggerRigReaction::FindInstance(const IPiece* piece) {
    Sockets::Socketable* socketable = piece ? piece->GetSocketable() : nullptr;
    TriggerRigReaction* trigger =
        socketable ? socketable->GetNode().GetComponentInChildren<TriggerRigReaction>() : nullptr;
    return trigger && trigger->Piece() == piece ? trigger : nullptr;
}

IPiece* TriggerRigReaction::Piece() {
    // Looked up on first use and kept; while nothing is found, each call searches again.
    if (!m_Piece)
        m_Piece = GetNode().GetComponentInParent<IPiece>();
    return m_Piece.Get();
}

Rigs::Behaviours::IRigBehaviourMessageDispatcher* TriggerRigReaction::MessageDispatcher() {
    if (!m_MessageDispatcher)
        m_MessageDispatcher = GetNode().GetComponentInChildren<Rigs::Behaviours::IRigBehaviourMessageDispatcher>();
    return m_MessageDispatcher.Get();
}

float TriggerRigReaction::TimeSinceEnabled() const {
    return Engine::Time::FixedTime() - m_TimeEnabled;
}

float TriggerRigReaction::TimeSinceTriggered() const {
    return Engine::Time::FixedTime() - m_TimeLastTriggered;
}

bool TriggerRigReaction::CanReceiveMessages() {
    return MessageDispatcher() != nullptr;
}

bool TriggerRigReaction::CanTriggerBodyReaction() {
    // The interval must be exceeded, not just reached: with an interval of 2 and a trigger at 10,
    // 12 is too early and 12.5 is allowed.
    return CanReceiveMessages() && m_BodyReactionInterval < TimeSinceTriggered();
}

bool TriggerRigReaction::CanTriggerFaceReaction() {
    return CanTriggerBodyReaction() && m_Face;
}

bool TriggerRigReaction::CanTriggerSocketReaction() {
    float chance = Engine::Random::Value();
    // Never in the step in which the trigger was enabled: a staged creature does not react to being set up.
    return chance < m_SocketReactionProbability && TimeSinceEnabled() > 0.0f;
}

bool TriggerRigReaction::TriggerFaceReaction() {
    if (!CanTriggerFaceReaction())
        return false;
    Rigs::Behaviours::TriggerFaceReactionMessage message;
    MessageDispatcher()->DispatchMessage(message);
    // A face that the rig did not take leaves the time untouched, so OnRelease can still try the
    // body in the same step.
    if (!message.Success)
        return false;
    m_TimeLastTriggered = Engine::Time::FixedTime();
    return true;
}

void TriggerRigReaction::TriggerBodyReaction() {
    if (!CanTriggerBodyReaction())
        return;
    Rigs::Behaviours::TriggerBodyReactionMessage message;
    MessageDispatcher()->DispatchMessage(message);
    // Unlike a face, a body reaction restarts the interval without checking whether the rig took
    // it.
    m_TimeLastTriggered = Engine::Time::FixedTime();
}

void TriggerRigReaction::TriggerSocketReaction() {
    if (CanTriggerSocketReaction())
        TriggerFaceReaction();
}

void TriggerRigReaction::OnEnable() {
    // Set before subscribing, so an attach in this same fixed step sees zero elapsed time and is
    // refused.
    m_TimeEnabled = Engine::Time::FixedTime();
    IPiece* piece = Piece();
    m_SocketSubscription.Subscribe(piece ? piece->GetSocket() : nullptr, &Sockets::Socket::OnDidAttach, this,
                                   &TriggerRigReaction::OnSocketAttach);
    m_PieceSubscription.Subscribe(piece ? piece->GetSocketable() : nullptr, &Sockets::Socketable::OnDidAttach, this,
                                  &TriggerRigReaction::OnPieceAttach);
    m_ReleaseSubscription.Subscribe(piece ? piece->GetGrabbable() : nullptr, &Core::Grabbable::OnRelease, this,
                                    &TriggerRigReaction::OnRelease);
}

void TriggerRigReaction::OnDisable() {
    m_SocketSubscription.Unsubscribe();
    m_PieceSubscription.Unsubscribe();
    m_ReleaseSubscription.Unsubscribe();
}

void TriggerRigReaction::OnSocketAttach(Sockets::Socket&, Sockets::ISocketable&) {
    TriggerSocketReaction();
}

void TriggerRigReaction::OnPieceAttach(Sockets::Socket&, Sockets::Socketable&) {
    TriggerSocketReaction();
}

void TriggerRigReaction::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer& touch) {
    // Releases that end a drag, or carry no touch, cause no reaction.
    if (!touch || !touch->IsTap())
        return;
    // A face refused because of the interval means the body is refused as well, since both make
    // the same test. The fallback matters when m_Face is off or the rig declines the face.
    if (!TriggerFaceReaction())
        TriggerBodyReaction();
}

}  // namespace KavoPlayset::Pieces
