#pragma once

#include "playset/motion/capability.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socket_interfaces.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Sockets {

/// Reads the socket capability of any object.
class SocketUtil {
public:
    /// The item's own socket when it implements ISocket, else nullptr.
    template <class T>
    static Socket* GetSocket(const T* item) {
        const ISocket* owner = Core::AsCapability<ISocket>(item);
        return owner ? owner->GetSocket() : nullptr;
    }
    template <class T>
    static int GetNestedChildCount(const T* item) {
        const Socket* socket = GetSocket(item);
        return socket ? socket->NestedChildCount() : 0;
    }
    template <class T>
    static float GetNestedChildMass(const T* item) {
        const Socket* socket = GetSocket(item);
        return socket ? socket->NestedChildMass() : 0.0f;
    }
};

/// Reads the socketable capability of any object.
class SocketableUtil {
public:
    /// The item's socketable when it implements ISocketable, else nullptr.
    template <class T>
    static Socketable* GetSocketable(const T* item) {
        const ISocketable* piece = Core::AsCapability<ISocketable>(item);
        return piece ? piece->GetSocketable() : nullptr;
    }
};

}  // namespace KavoPlayset::Sockets
