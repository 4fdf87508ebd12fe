/*
 * While enabled, listens to one socket and treats each piece added there in a single pass: turn,
 * align, stop, with an event raised before and after. The anchor is stored as a type name and
 * resolved anew for each snap. A piece without an alignable is left untouched and raises neither
 * event.
 */
#include "playset/sockets/socket_snapper.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/alignable.h"
#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SocketSnapper, "KavoPlayset.Sockets.SocketSnapper");

void SocketSnapper::Describe(Engine::Schema<SocketSnapper>& schema) {
    schema.Field("Socket", &SocketSnapper::m_Socket);
    schema.Field("AnchorType", &SocketSnapper::m_AnchorType);
}

SocketSnapper* SocketSnapper::FindInstance(const Socket* socket) {
    if (!socket)
        return nullptr;
    SocketSnapper* first = socket->GetNode().GetComponentInChildren<SocketSnapper>();
    // Only the first snapper found is tested; one that serves this socket further down is not
    // searched for.
    return first && first->GetSocket() == socket ? first : nullptr;
}

Socket* SocketSnapper::GetSocket() {
    return CachedInParent(m_Socket, GetNode());
}

const Engine::TypeInfo* SocketSnapper::AnchorType() const {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find(m_AnchorType);
    const Engine::TypeInfo* anchor = Engine::TypeRegistry::Find<Core::AlignableAnchor>();
    return type && anchor && type->Is(*anchor) ? type : nullptr;
}

void SocketSnapper::OnEnable() {
    // With no socket found, nothing is subscribed, and the next try comes with the next enable.
    m_ContentSubscription.Subscribe(GetSocket(), &Socket::OnContentAdded, this, &SocketSnapper::OnContentAdded);
}

void SocketSnapper::OnDisable() {
    m_ContentSubscription.Unsubscribe();
}

void SocketSnapper::OnContentAdded(Socket& socket, ISocketable& piece) {
    Core::Alignable* alignable = Core::AlignableUtil::GetAlignable(&piece);
    if (!alignable)
        return;
    OnWillSnap.Raise(*this, piece);
    Core::Moveable* body = piece.GetMoveable();
    // Turning comes before aligning, because a later turn would swing an off-centre anchor away
    // from the socket.
    if (body)
        body->Transform().SetRotation(socket.Transform().Rotation());
    // A piece without the anchor is not moved.
    alignable->AlignAnchorWithPoint(alignable->GetAnchor(AnchorType()), socket.Position());
    if (body)
        body->SetVelocity({0.0f, 0.0f});
    OnDidSnap.Raise(*this, piece);
}

}  // namespace KavoPlayset::Sockets
