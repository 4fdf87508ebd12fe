#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Sockets {

/// Offers one socket, the set one or else the first on its node or above, to every piece that its rule takes; a
/// member of the scene's socket manager while enabled. The hand's and the air's acceptors are this with their rule.
class OneSocketAcceptor : public Engine::Component, public IPieceAcceptor {
public:
    int AcceptorPriority() const override { return m_AcceptorPriority; }
    void SetAcceptorPriority(int priority) { m_AcceptorPriority = priority; }
    Socket* GetAcceptingSocket(ISocketable* piece) override { return Takes(piece) ? GetSocket() : nullptr; }
    Socket* GetSocket();

protected:
    template <class T>
    static void DescribeFields(Engine::Schema<T>& schema) {
        schema.Field("AcceptorPriority", &OneSocketAcceptor::m_AcceptorPriority);
        schema.Field("Socket", &OneSocketAcceptor::m_Socket);
    }
    virtual bool Takes(ISocketable* piece) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_AcceptorPriority = 0;  // -100..100
    Engine::Ref<Socket> m_Socket;
};

/// Offers the hand socket to every grabbed piece.
class GrabbedPieceAcceptor final : public OneSocketAcceptor {
public:
    static void Describe(Engine::Schema<GrabbedPieceAcceptor>& schema);

private:
    bool Takes(ISocketable* piece) const override;
};

/// Offers the air socket to every piece that is neither grabbed nor standing on a floor.
class DroppedPieceAcceptor final : public OneSocketAcceptor {
public:
    static void Describe(Engine::Schema<DroppedPieceAcceptor>& schema);

private:
    bool Takes(ISocketable* piece) const override;
};

}  // namespace KavoPlayset::Sockets
