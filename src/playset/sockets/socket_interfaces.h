#pragma once

#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Sockets {

class Socket;
class Socketable;

/// Anything that a socket can hold: a piece, with its body and mass.
class ISocketable : public virtual Core::IMoveable, public virtual Core::IMass {
public:
    virtual Socketable* GetSocketable() const = 0;
};

/// Anything that owns a socket of its own; for a piece, the place on top of it where another piece sits.
class ISocket {
public:
    virtual ~ISocket() = default;
    virtual Socket* GetSocket() const = 0;
};

}  // namespace KavoPlayset::Sockets
