#pragma once

#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Sockets {

/// Offers a re-homed piece that stands on a floor segment that floor's socket, so that it stays where it stands.
class FlooredPieceAcceptor final : public Engine::Component, public IPieceAcceptor {
public:
    static void Describe(Engine::Schema<FlooredPieceAcceptor>& schema);

    int AcceptorPriority() const override { return m_AcceptorPriority; }
    void SetAcceptorPriority(int priority) { m_AcceptorPriority = priority; }
    Socket* GetAcceptingSocket(ISocketable* piece) override;

private:
    void OnEnable() override;
    void OnDisable() override;

    int m_AcceptorPriority = 0;  // -100..100
};

}  // namespace KavoPlayset::Sockets
