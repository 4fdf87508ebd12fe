/*
 * Keeps a piece on the floor it already stands on by answering the socket manager with that
 * floor's own socket.
 */
#include "playset/sockets/floored_piece_acceptor.h"

#include "playset/flooring/floor_segment.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(FlooredPieceAcceptor, "KavoPlayset.Sockets.FlooredPieceAcceptor");

void FlooredPieceAcceptor::Describe(Engine::Schema<FlooredPieceAcceptor>& schema) {
    schema.Field("AcceptorPriority", &FlooredPieceAcceptor::m_AcceptorPriority);
}

void FlooredPieceAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void FlooredPieceAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* FlooredPieceAcceptor::GetAcceptingSocket(ISocketable* piece) {
    Flooring::FloorSegment* floor = Flooring::FloorableUtil::GetFloorSegment(piece);
    // A piece without a floor segment gets nullptr, which passes the question to the next
    // acceptor. The attach itself is left to the caller.
    return floor ? floor->GetSocket() : nullptr;
}

}  // namespace KavoPlayset::Sockets
