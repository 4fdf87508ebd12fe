#pragma once

#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/flooring/floor_point.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Flooring {
class Floorable;
}

namespace KavoPlayset::Sockets {

/// Moves a piece of its socket into a floor's socket as soon as the piece stands on that floor.
class AttachToFloor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<AttachToFloor>& schema);

    Socket* GetSocket();

private:
    struct Landing {
        Engine::Ref<Flooring::Floorable> Floorable;
        Engine::Connection Connection;
    };

    void OnEnable() override;
    void OnDisable() override;

    void OnAttach(Socket& socket, ISocketable& piece);
    void OnDetach(Socket& socket, ISocketable& piece);
    void OnDidApplyFloor(Flooring::Floorable& floorable, const Flooring::FloorPoint& point);
    void StopListening(const Flooring::Floorable* floorable);

    Engine::Ref<Socket> m_Socket;
    SocketSubscription m_AttachSubscription;
    SocketSubscription m_DetachSubscription;
    std::vector<Landing> m_Landings;  // floorables waiting to land
};

}  // namespace KavoPlayset::Sockets
