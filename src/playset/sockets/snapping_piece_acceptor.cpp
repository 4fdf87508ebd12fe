/*
 * Finds the socket a released piece should snap to, without attaching it. GetAcceptingSocket turns
 * away unsuitable pieces, gathers the proximity points in a square around the body and keeps the
 * socket with the lowest score. CalculateSqrDistance supplies that score and uses infinity for
 * sockets that are out of the question. The acceptor belongs to the socket manager only between
 * OnEnable and OnDisable.
 */
#include "playset/sockets/snapping_piece_acceptor.h"

#include <limits>

#include "playset/flooring/floorable.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_blocker.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_proximity_point.h"
#include "playset/sockets/socket_snapper.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SnappingPieceAcceptor, "KavoPlayset.Sockets.SnappingPieceAcceptor");

constexpr float RULED_OUT = std::numeric_limits<float>::infinity();

void SnappingPieceAcceptor::Describe(Engine::Schema<SnappingPieceAcceptor>& schema) {
    schema.Field("AcceptorPriority", &SnappingPieceAcceptor::m_AcceptorPriority);
    schema.Field("DistanceLimit", &SnappingPieceAcceptor::m_DistanceLimit);
    schema.Field("SpeedLimit", &SnappingPieceAcceptor::m_SpeedLimit);
    schema.Field("ProximityMaps", &SnappingPieceAcceptor::m_ProximityMaps);
    schema.Field("BlockerMap", &SnappingPieceAcceptor::m_BlockerMap);
}

void SnappingPieceAcceptor::Set(int priority, float distanceLimit, float speedLimit) {
    m_AcceptorPriority = priority;
    m_DistanceLimit = distanceLimit;
    m_SpeedLimit = speedLimit;
}

void SnappingPieceAcceptor::AddProximityMap(SocketProximityMap* map) {
    m_ProximityMaps.emplace_back(map);
}

void SnappingPieceAcceptor::SetBlockerMap(SocketBlockerMap* map) {
    m_BlockerMap = map;
}

void SnappingPieceAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void SnappingPieceAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

std::vector<SocketProximityPoint*> SnappingPieceAcceptor::GetPointsBetween(Engine::Vector2 min,
                                                                           Engine::Vector2 max) const {
    return SocketProximityUtil::GetPoints(min, max, m_ProximityMaps);
}

Socket* SnappingPieceAcceptor::GetAcceptingSocket(ISocketable* piece) {
    if (!SocketableUtil::GetSocketable(piece) || Core::GrabbableUtil::IsGrabbed(piece) ||
        Flooring::FloorableUtil::IsFloored(piece))
        return nullptr;
    Core::Moveable* body = piece->GetMoveable();
    // The helpers below rely on this check and on the socketable check above: they dereference
    // both without testing again.
    if (!body)
        return nullptr;
    // The square is a coarse first cut. With a limit of 0.5, a socket 0.4 away from the measuring
    // point on both axes can fall inside it, yet its squared distance of 0.32 exceeds 0.25 and
    // rules it out later.
    Engine::Vector2 reach{m_DistanceLimit, m_DistanceLimit};
    Socket* best = nullptr;
    // Starting from infinity means a ruled-out socket can never win, so the result stays nullptr
    // when no candidate qualifies.
    float bestScore = RULED_OUT;
    for (SocketProximityPoint* point : GetPointsBetween(body->Position() - reach, body->Position() + reach)) {
        Socket* socket = point ? point->GetSocket() : nullptr;
        if (!socket)
            continue;
        // A later candidate wins only when it is strictly nearer.
        float score = CalculateSqrDistance(*socket, *piece);
        if (score < bestScore) {
            bestScore = score;
            best = socket;
        }
    }
    return best;
}

float SnappingPieceAcceptor::CalculateSqrDistance(Socket& socket, ISocketable& piece) const {
    // A piece cannot snap onto its own top or anything that rides on it.
    if (!socket.IsEmpty() || socket.IsInside(*piece.GetSocketable()))
        return RULED_OUT;
    // The blocker map is optional; without one no socket counts as blocked.
    if (SocketBlockerMap* blockers = m_BlockerMap.Get(); blockers && blockers->IsBlocked(&socket))
        return RULED_OUT;
    // Only sockets with a snapper take part, since the snapper also names the anchor type to
    // measure from.
    SocketSnapper* snapper = SocketSnapper::FindInstance(&socket);
    if (!snapper)
        return RULED_OUT;
    Engine::Vector2 displacement = GetDisplacement(*snapper, piece);
    float distance = glm::dot(displacement, displacement);
    Engine::Vector2 velocity = piece.GetMoveable() ? piece.GetMoveable()->Velocity() : Engine::Vector2(0.0f);
    // Squares are compared with squares, which needs no square root, and both limits are
    // inclusive. With a speed limit of 0.5, velocity (0.5, 0) gives 0.25 and passes, while (0.5,
    // 0.5) gives 0.5 and fails. With both limits at 0, only a resting piece exactly on the socket
    // passes.
    if (distance > SqrDistanceLimit() || glm::dot(velocity, velocity) > SqrSpeedLimit())
        return RULED_OUT;
    return distance;
}

// Measures from the anchor that matches the snapper, or from the body when the piece has none.
// That fallback needs a piece with a moveable. The sign of the result does not matter to the
// caller, which squares it.
Engine::Vector2 SnappingPieceAcceptor::GetDisplacement(SocketSnapper& snapper, ISocketable& piece) {
    Core::AlignableAnchor* anchor = Core::AlignableUtil::GetAnchor(&piece, snapper.AnchorType());
    Engine::Vector2 from = anchor ? anchor->Position() : piece.GetMoveable()->Position();
    return from - snapper.GetSocket()->Position();
}

}  // namespace KavoPlayset::Sockets
