#pragma once

namespace KavoPlayset::Sockets {

class ISocketable;
class Socket;

/// A component that may take pieces that are being re-homed; higher priorities are asked first.
class IPieceAcceptor {
public:
    virtual ~IPieceAcceptor() = default;
    virtual int AcceptorPriority() const = 0;
    /// The socket offered for the piece, or nullptr to let the next acceptor answer.
    virtual Socket* GetAcceptingSocket(ISocketable* piece) = 0;
};

/// A component that moves the pieces of its socket once a frame; higher priorities run first.
class ISocketDriver {
public:
    virtual ~ISocketDriver() = default;
    virtual int DriverPriority() const = 0;
    virtual void UpdateDriver() = 0;
};

}  // namespace KavoPlayset::Sockets
