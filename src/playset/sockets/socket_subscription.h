#pragma once

#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Sockets {

/// One handler on one event of one socket. Subscribing first removes the earlier subscription, so a handler is
/// never added twice.
class SocketSubscription {
public:
    template <class Owner>
    void Subscribe(Socket* socket, Socket::SocketEvent Socket::*event, Owner* owner,
                   void (Owner::*handler)(Socket&, ISocketable&)) {
        Unsubscribe();
        if (!socket)
            return;
        m_Socket = socket;
        m_Event = event;
        m_Connection = (socket->*event).Subscribe(owner, handler);
    }
    void Unsubscribe() {
        if (Socket* socket = m_Socket.Get())
            (socket->*m_Event).Unsubscribe(m_Connection);
        m_Socket.Reset();
        m_Connection = {};
    }
    Socket* GetSocket() const { return m_Socket.Get(); }

private:
    Engine::Ref<Socket> m_Socket;
    Socket::SocketEvent Socket::*m_Event = nullptr;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Sockets
