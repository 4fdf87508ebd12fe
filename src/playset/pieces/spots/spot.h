#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_interfaces.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Spots {

/// An area of the playset that owns sockets: the ground, the air, a pond, a seat. When it is told to, it tells
/// every piece that arrives in or leaves one of its sockets (and everything stacked on that piece) by a message.
class Spot : public Engine::Component, public Sockets::ISocket {
public:
    static void Describe(Engine::Schema<Spot>& schema);

    /// The sockets on the spot's node and its active descendants, gathered once.
    const std::vector<Engine::Ref<Sockets::Socket>>& GetSockets() const;
    /// The first of them, or nullptr.
    Sockets::Socket* GetSocket() const override;

    bool NotifyAttachedDetached() const { return m_NotifyAttachedDetached; }
    void SetNotifyAttachedDetached(bool notify) { m_NotifyAttachedDetached = notify; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Sends an attached message for a piece put into one of the spot's sockets or into a socket stacked on one.
    virtual void OnAttachInChildren(Sockets::Socket& socket, Sockets::ISocketable& piece);
    virtual void OnDetachInChildren(Sockets::Socket& socket, Sockets::ISocketable& piece);

private:
    struct Subscriptions {
        Sockets::SocketSubscription Attach;
        Sockets::SocketSubscription Detach;
    };
    void HandleAttach(Sockets::Socket& socket, Sockets::ISocketable& piece) { OnAttachInChildren(socket, piece); }
    void HandleDetach(Sockets::Socket& socket, Sockets::ISocketable& piece) { OnDetachInChildren(socket, piece); }
    template <class Message>
    void Send(Sockets::ISocketable& piece);

    bool m_NotifyAttachedDetached = false;
    mutable std::vector<Engine::Ref<Sockets::Socket>> m_Sockets;
    mutable bool m_SocketsGathered = false;
    std::vector<Subscriptions> m_Subscriptions;
};

namespace Ground {

/// The floor of the playset, where pieces stand.
class GroundSpot final : public Spot {
public:
    static void Describe(Engine::Schema<GroundSpot>& schema);
};

}  // namespace Ground

namespace Air {

/// The spot that holds the air socket, where loose pieces fly and fall.
class AirSpot final : public Spot {
public:
    static void Describe(Engine::Schema<AirSpot>& schema);
};

}  // namespace Air

}  // namespace KavoPlayset::Spots
