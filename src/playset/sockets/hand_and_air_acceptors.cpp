#include "playset/sockets/hand_and_air_acceptors.h"

#include "platform/scene/cached_lookup.h"
#include "playset/flooring/floorable.h"
#include "playset/motion/grabbable_util.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_manager.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(GrabbedPieceAcceptor, "KavoPlayset.Sockets.GrabbedPieceAcceptor");
ENGINE_REGISTER(DroppedPieceAcceptor, "KavoPlayset.Sockets.DroppedPieceAcceptor");

void GrabbedPieceAcceptor::Describe(Engine::Schema<GrabbedPieceAcceptor>& schema) {
    schema.Field("AcceptorPriority", &GrabbedPieceAcceptor::m_AcceptorPriority);
    schema.Field("Socket", &GrabbedPieceAcceptor::m_Socket);
}

void GrabbedPieceAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void GrabbedPieceAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* GrabbedPieceAcceptor::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

Socket* GrabbedPieceAcceptor::GetAcceptingSocket(ISocketable* piece) {
    return Core::GrabbableUtil::IsGrabbed(piece) ? GetSocket() : nullptr;
}

void DroppedPieceAcceptor::Describe(Engine::Schema<DroppedPieceAcceptor>& schema) {
    schema.Field("AcceptorPriority", &DroppedPieceAcceptor::m_AcceptorPriority);
    schema.Field("Socket", &DroppedPieceAcceptor::m_Socket);
}

void DroppedPieceAcceptor::OnEnable() {
    SocketManagerMembership::Join(*this);
}

void DroppedPieceAcceptor::OnDisable() {
    SocketManagerMembership::Leave(*this);
}

Socket* DroppedPieceAcceptor::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

Socket* DroppedPieceAcceptor::GetAcceptingSocket(ISocketable* piece) {
    if (Flooring::FloorableUtil::IsFloored(piece) || Core::GrabbableUtil::IsGrabbed(piece))
        return nullptr;
    return GetSocket();
}

}  // namespace KavoPlayset::Sockets
