/*
 * Turns the attach and detach events of a spot's sockets into messages for the pieces concerned.
 * When notification is on, enabling subscribes to each gathered socket; the handlers then build a
 * message naming this spot and hand it to the routers of the moved piece and its stack.
 */
#include "playset/pieces/spots/spot.h"

#include "platform/scene/node.h"
#include "playset/pieces/spots/spot_messages.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Spots {

ENGINE_REGISTER(Spot, "KavoPlayset.Spots.Spot");
ENGINE_REGISTER(Ground::GroundSpot, "KavoPlayset.Spots.Ground.GroundSpot");
ENGINE_REGISTER(Air::AirSpot, "KavoPlayset.Spots.Air.AirSpot");

void Spot::Describe(Engine::Schema<Spot>& schema) {
    schema.Field("NotifyAttachedDetached", &Spot::m_NotifyAttachedDetached);
}

void Ground::GroundSpot::Describe(Engine::Schema<GroundSpot>& schema) {
    schema.Base<Spot>();
}

void Air::AirSpot::Describe(Engine::Schema<AirSpot>& schema) {
    schema.Base<Spot>();
}

const std::vector<Engine::Ref<Sockets::Socket>>& Spot::GetSockets() const {
    if (m_SocketsGathered)
        return m_Sockets;
    // The cache is mutable, so that const callers can fill it. Sockets added under the spot after
    // this first call are not included.
    m_SocketsGathered = true;
    for (Sockets::Socket* socket : GetNode().GetComponentsInChildren<Sockets::Socket>())
        m_Sockets.emplace_back(socket);
    return m_Sockets;
}

Sockets::Socket* Spot::GetSocket() const {
    // Skips references whose socket is gone, so the result can change although the list does not.
    for (const auto& socket : GetSockets())
        if (socket)
            return socket.Get();
    return nullptr;
}

void Spot::OnEnable() {
    // Read only here: changing the setting on an enabled spot has no effect until it is enabled
    // again.
    if (!m_NotifyAttachedDetached)
        return;
    const auto& sockets = GetSockets();
    // Slot i belongs to socket i. Sizing the vector before the loop keeps later growth from moving
    // subscriptions already made.
    m_Subscriptions.resize(sockets.size());
    for (size_t i = 0; i < sockets.size(); ++i) {
        Sockets::Socket* socket = sockets[i].Get();
        if (!socket)
            continue;
        m_Subscriptions[i].Attach.Subscribe(socket, &Sockets::Socket::OnDidAttachInChildren, this, &Spot::HandleAttach);
        m_Subscriptions[i].Detach.Subscribe(socket, &Sockets::Socket::OnDidDetachInChildren, this, &Spot::HandleDetach);
    }
}

void Spot::OnDisable() {
    for (Subscriptions& subscriptions : m_Subscriptions) {
        subscriptions.Attach.Unsubscribe();
        subscriptions.Detach.Unsubscribe();
    }
}

template <class Message>
void Spot::Send(Sockets::ISocketable& piece) {
    // One message for the whole stack; the routers are gathered before any receiver can move a piece.
    Message message(this);
    for (SpotMessageRouter* router : SpotMessageRouterUtil::GetNestedRouters(&piece))
        router->RouteMessage(&message);
}

void Spot::OnAttachInChildren(Sockets::Socket&, Sockets::ISocketable& piece) {
    Send<AttachedMessage>(piece);
}

void Spot::OnDetachInChildren(Sockets::Socket&, Sockets::ISocketable& piece) {
    Send<DetachedMessage>(piece);
}

}  // namespace KavoPlayset::Spots
