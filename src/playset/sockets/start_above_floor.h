#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Flooring {
class Floorer;
}

namespace KavoPlayset::Sockets {

/// Lifts a piece that arrives in its socket with its foot below the floor, onto the floor point below its origin.
class StartAboveFloor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<StartAboveFloor>& schema);

    Socket* GetSocket();
    void SetFloorer(Flooring::Floorer* floorer) { m_Floorer = floorer; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnAttach(Socket& socket, ISocketable& piece);

    Engine::Ref<Socket> m_Socket;
    Engine::Ref<Flooring::Floorer> m_Floorer;
    SocketSubscription m_AttachSubscription;
};

}  // namespace KavoPlayset::Sockets
