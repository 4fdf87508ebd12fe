/*
 * Feeds a released piece to the nearest suitable mouth by way of an ordinary socket attach. The
 * acceptor scores the mouths near the piece, stores the winner in the edible socket and arms that
 * socket, then offers it to the caller. When the piece is attached, OnAttach has the stored eater
 * eat it, moves a rider to the detached-piece socket and stashes the piece. The stored eater is
 * the one link between the two halves, so a piece must be attached before the acceptor is asked
 * about another.
 */
#include "playset/sockets/edible_piece_socket.h"

#include <limits>

#include "foundation/depth/layer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/moveable.h"
#include "playset/pieces/eating/eating.h"
#include "playset/pieces/piece.h"
#include "playset/pieces/piece_manager.h"
#include "playset/rigs/looking/look_target.h"
#include "playset/sockets/socket_blocker.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(EdiblePieceSocket, "KavoPlayset.Sockets.EdiblePieceSocket");
ENGINE_REGISTER(EdiblePieceAcceptor, "KavoPlayset.Sockets.EdiblePieceAcceptor");

// Both the score of an excluded mouth and the starting best score. As the comparison is strict, an
// excluded mouth cannot win, and the result stays null when no mouth qualifies.
constexpr float RULED_OUT = std::numeric_limits<float>::infinity();

// The socket

void EdiblePieceSocket::Describe(Engine::Schema<EdiblePieceSocket>& schema) {
    schema.Field("DetachedPieceSocket", &EdiblePieceSocket::m_DetachedPieceSocket);
    schema.Field("Socket", &EdiblePieceSocket::m_Socket);
}

Socket* EdiblePieceSocket::OwnSocket() {
    return CachedOnNode(m_Socket, GetNode());
}

Socket* EdiblePieceSocket::GetSocket() {
    // With no eater the acceptor returns nullptr, so the piece goes on to the next acceptor.
    return m_Eater ? OwnSocket() : nullptr;
}

void EdiblePieceSocket::SetEaterAndArm(Eating::IEater* eater) {
    m_Eater = eater;
    SubscribeToSocket();
}

void EdiblePieceSocket::SetEater(Eating::IEater* eater) {
    // A null eater leaves both the stored eater and the present arming as they were;
    // SetEaterAndArm is the way to clear the eater.
    if (eater)
        SetEaterAndArm(eater);
}

void EdiblePieceSocket::SubscribeToSocket() {
    m_AttachSubscription.Subscribe(OwnSocket(), &Socket::OnDidAttach, this, &EdiblePieceSocket::OnAttach);
}

void EdiblePieceSocket::OnAttach(Socket&, ISocketable& piece) {
    // Once per arming.
    m_AttachSubscription.Unsubscribe();
    Eating::IEater* eater = m_Eater.Get();
    // A piece attached without an eater stays in the socket, neither eaten nor stashed, and the
    // arming is used up all the same.
    if (!eater)
        return;
    if (auto* edible = dynamic_cast<Eating::IEdible*>(&piece))
        eater->Eat(*edible);
    // What rode on the eaten piece gets off with its speed; anything further up stays with it.
    Socket* top = SocketUtil::GetSocket(&piece);
    Socket* detached = m_DetachedPieceSocket.Get();
    // The rider has to leave before the piece is stashed, or it would go back to the supply along
    // with it. Without a detached-piece socket it does stay on the piece. The speed is copied only
    // if both have a moveable; otherwise the rider is moved with the speed it has.
    if (ISocketable* rider = top ? top->GetFirstContent() : nullptr; rider && detached) {
        if (Core::Moveable* body = rider->GetMoveable(); body && piece.GetMoveable())
            body->SetVelocity(piece.GetMoveable()->Velocity());
        detached->Attach(rider);
    }
    if (Pieces::PieceManager* manager = Pieces::PieceManager::Instance())
        manager->StashPiece(Core::AsCapability<Pieces::IPiece>(&piece) ? dynamic_cast<Pieces::IPiece*>(&piece)
                                                                       : nullptr);
}

// The acceptor

void EdiblePieceAcceptor::Describe(Engine::Schema<EdiblePieceAcceptor>& schema) {
    schema.Field("AcceptorPriority", &EdiblePieceAcceptor::m_AcceptorPriority);
    schema.Field("DistanceLimit", &EdiblePieceAcceptor::m_DistanceLimit);
    schema.Field("SpeedLimit", &EdiblePieceAcceptor::m_SpeedLimit);
    schema.Field("EdiblePieceSocket", &EdiblePieceAcceptor::m_EdiblePieceSocket);
    schema.Field("EaterMap", &EdiblePieceAcceptor::m_EaterMap);
    schema.Field("BlockerMap", &EdiblePieceAcceptor::m_BlockerMap);
}

void EdiblePieceAcceptor::Set(int priority, float distanceLimit, float speedLimit) {
    m_AcceptorPriority = priority;
    m_DistanceLimit = distanceLimit;
    m_SpeedLimit = speedLimit;
}

void EdiblePieceAcceptor::SetMaps(EdiblePieceSocket* socket, Eating::EaterMap* eaters, SocketBlockerMap* blockers) {
    m_EdiblePieceSocket = socket;
    m_EaterMap = eaters;
    m_BlockerMap = blockers;
}

void EdiblePieceAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void EdiblePieceAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

// Asking has a side effect: each call with an edible socket set re-arms it, with no eater if the
// piece is null, inedible, still held or out of reach. For mouths scoring 0.09, 0.04 and 0.04 in
// that order, the second wins and the third, being equal, does not replace it.
Socket* EdiblePieceAcceptor::GetAcceptingSocket(ISocketable* piece) {
    Eating::IEater* best = nullptr;
    if (piece && Eating::EdibleUtil::IsEdible(piece) && !Core::GrabbableUtil::IsGrabbed(piece)) {
        float bestScore = RULED_OUT;
        for (Eating::IEater* eater : GetEatersNear(*piece)) {
            // A later mouth wins only when it is strictly nearer.
            float score = eater ? CalculateSqrDistance(*eater, *piece) : RULED_OUT;
            if (score < bestScore) {
                bestScore = score;
                best = eater;
            }
        }
    }
    EdiblePieceSocket* socket = m_EdiblePieceSocket.Get();
    if (!socket)
        return nullptr;
    socket->SetEaterAndArm(best);
    return socket->GetSocket();
}

// A coarse search in a square around the piece; CalculateSqrDistance then trims it to a circle.
// With a limit of 0.5, a mouth offset by 0.4 on both axes lies in the square, but its squared
// distance of 0.32 exceeds 0.25. The empty result for a piece without a moveable also protects the
// scoring code, which uses the moveable unchecked.
std::vector<Eating::IEater*> EdiblePieceAcceptor::GetEatersNear(ISocketable& piece) const {
    Eating::EaterMap* map = m_EaterMap.Get();
    Core::Moveable* body = piece.GetMoveable();
    if (!map || !body)
        return {};
    Engine::Vector2 reach{m_DistanceLimit, m_DistanceLimit};
    return map->GetEaters(body->Position() - reach, body->Position() + reach);
}

// Keeps a piece from being fed to a mouth that it carries itself. The search goes up from the
// eater to a socketable and compares the root of that one's stack with the piece; an eater with no
// socketable above it is not contained.
bool EdiblePieceAcceptor::PieceContainsEater(Eating::IEater& eater, ISocketable& piece) {
    auto* component = dynamic_cast<Engine::Component*>(&eater);
    Socketable* rider = component ? component->GetNode().GetComponentInParent<Socketable>(true) : nullptr;
    return rider && rider->Root() == piece.GetSocketable();
}

bool EdiblePieceAcceptor::EaterIsBlocked(Eating::IEater& eater) const {
    SocketBlockerMap* map = m_BlockerMap.Get();
    // Without a blocker map no mouth counts as blocked. A mouth without a layer is tested at rank
    // 0.
    if (!map)
        return false;
    KavoUtils::Depth::Layer* mouth = eater.MouthLayer();
    return map->IsEaterBlocked(eater.Position(), mouth ? mouth->Rank() : 0);
}

Engine::Vector2 EdiblePieceAcceptor::CalculateDisplacement(Eating::IEater& eater, ISocketable& piece) {
    // Measured from where a mouth should meet the piece; a piece without a look target is measured from itself.
    auto* component = dynamic_cast<Engine::Component*>(&piece);
    auto* target = component ? component->GetNode().GetComponentInChildren<Looking::ILookTarget>() : nullptr;
    Engine::Vector2 from = target ? target->Position() : piece.GetMoveable()->Position();
    return from - eater.Position();
}

float EdiblePieceAcceptor::CalculateSqrDistance(Eating::IEater& eater, ISocketable& piece) const {
    if (PieceContainsEater(eater, piece) || EaterIsBlocked(eater))
        return RULED_OUT;
    Engine::Vector2 displacement = CalculateDisplacement(eater, piece);
    // Squares are compared with squares, which saves the root and keeps the order of distances. A
    // mouth exactly at the limit still qualifies.
    float distance = glm::dot(displacement, displacement);
    if (distance > SqrDistanceLimit())
        return RULED_OUT;
    Engine::Vector2 velocity = piece.GetMoveable()->Velocity();
    // The speed depends on the piece alone, so one that is too fast is refused by every mouth,
    // however near.
    if (glm::dot(velocity, velocity) > SqrSpeedLimit())
        return RULED_OUT;
    return distance;
}

}  // namespace KavoPlayset::Sockets
