#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoPlayset::Spots {

/// An area of the playset that owns a socket: the socket set on it, else the first on its node or below.
class Spot : public Engine::Component, public Sockets::ISocket {
public:
    static void Describe(Engine::Schema<Spot>& schema);

    Sockets::Socket* GetSocket() const override;

private:
    mutable Engine::Ref<Sockets::Socket> m_Socket;
};

namespace Air {

/// The spot that holds the air socket, where loose pieces fly and fall.
class AirSpot final : public Spot {
public:
    static void Describe(Engine::Schema<AirSpot>& schema);
};

}  // namespace Air

}  // namespace KavoPlayset::Spots
