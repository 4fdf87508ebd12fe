/*
 * Sorts pieces between the hand and the air by whether they are grabbed or floored. The base class
 * handles membership in the socket manager and the socket lookup, and each subclass supplies only
 * the rule in Takes.
 */
#include "playset/sockets/hand_and_air_acceptors.h"

#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/grabbable_util.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(GrabbedPieceAcceptor, "KavoPlayset.Sockets.GrabbedPieceAcceptor");
ENGINE_REGISTER(DroppedPieceAcceptor, "KavoPlayset.Sockets.DroppedPieceAcceptor");

void OneSocketAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void OneSocketAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* OneSocketAcceptor::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

void GrabbedPieceAcceptor::Describe(Engine::Schema<GrabbedPieceAcceptor>& schema) {
    DescribeFields(schema);
}

bool GrabbedPieceAcceptor::Takes(ISocketable* piece) const {
    return Core::GrabbableUtil::IsGrabbed(piece);
}

void DroppedPieceAcceptor::Describe(Engine::Schema<DroppedPieceAcceptor>& schema) {
    DescribeFields(schema);
}

bool DroppedPieceAcceptor::Takes(ISocketable* piece) const {
    // The two rules cannot both take a piece: a grabbed one belongs to the hand even while it
    // touches a floor. One that is floored and not grabbed is refused by both, leaving it to
    // another acceptor.
    return !Flooring::FloorableUtil::IsFloored(piece) && !Core::GrabbableUtil::IsGrabbed(piece);
}

}  // namespace KavoPlayset::Sockets
