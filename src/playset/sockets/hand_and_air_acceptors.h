#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Sockets {

/// Offers the hand socket to every grabbed piece.
class GrabbedPieceAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<GrabbedPieceAcceptor>& schema);

    int AcceptorPriority() const override { return m_AcceptorPriority; }
    void SetAcceptorPriority(int priority) { m_AcceptorPriority = priority; }
    Socket* GetAcceptingSocket(ISocketable* piece) override;
    Socket* GetSocket();

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_AcceptorPriority = 0;  // -100..100
    Engine::Ref<Socket> m_Socket;
};

/// Offers the air socket to every piece that is neither grabbed nor standing on a floor.
class DroppedPieceAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<DroppedPieceAcceptor>& schema);

    int AcceptorPriority() const override { return m_AcceptorPriority; }
    void SetAcceptorPriority(int priority) { m_AcceptorPriority = priority; }
    Socket* GetAcceptingSocket(ISocketable* piece) override;
    Socket* GetSocket();

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_AcceptorPriority = 0;  // -100..100
    Engine::Ref<Socket> m_Socket;
};

}  // namespace KavoPlayset::Sockets
