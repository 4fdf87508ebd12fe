#pragma once

#include <string>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace Engine {
struct TypeInfo;
}

namespace KavoPlayset::Sockets {

/// Puts every piece that its socket receives in place: turned like the socket, the chosen anchor of the piece
/// (its feet, its seat) exactly on the socket, and at rest.
class SocketSnapper final : public Engine::Component {
public:
    using SnapEvent = Engine::Event<SocketSnapper&, ISocketable&>;

    static void Describe(Engine::Schema<SocketSnapper>& schema);

    /// The first snapper on the socket's node or below, taken only when it serves that very socket.
    static SocketSnapper* FindInstance(const Socket* socket);

    SnapEvent OnWillSnap;
    SnapEvent OnDidSnap;

    /// The set socket, else the first on this node or above.
    Socket* GetSocket();
    /// The anchor kind named by its full name, looked up on every read; nullptr when no anchor kind has it.
    const Engine::TypeInfo* AnchorType() const;
    void SetAnchorType(std::string name) { m_AnchorType = std::move(name); }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnContentAdded(Socket& socket, ISocketable& piece);

    Engine::Ref<Socket> m_Socket;
    std::string m_AnchorType;  // for example "KavoPlayset.Core.FootAnchor"
    SocketSubscription m_ContentSubscription;
};

}  // namespace KavoPlayset::Sockets
