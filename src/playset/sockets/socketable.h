#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Sockets {

class Socket;

/// Records the one socket that holds a piece; sockets raise the piece's own attach and detach events here.
class Socketable final : public Engine::Component {
public:
    using SocketableEvent = Engine::Event<Socket&, Socketable&>;

    static void Describe(Engine::Schema<Socketable>& schema);

    SocketableEvent OnWillAttach;
    SocketableEvent OnDidAttach;
    SocketableEvent OnWillDetach;
    SocketableEvent OnDidDetach;

    /// The socket that holds the piece, or nullptr.
    Socket* GetSocket() const { return m_Socket.Get(); }
    KavoUtils::Depth::Layer* GetLayer();
    Core::Moveable* GetMoveable();
    /// The outermost piece of the stack that holds this one; this piece when it is loose or sits in a socket that
    /// belongs to no piece.
    Socketable* Root();

private:
    friend class Socket;

    void SetSocket(Socket* socket) { m_Socket = socket; }

    Engine::Ref<Socket> m_Socket;
    Engine::Ref<KavoUtils::Depth::Layer> m_Layer;
    Engine::Ref<Core::Moveable> m_Moveable;
};

}  // namespace KavoPlayset::Sockets
