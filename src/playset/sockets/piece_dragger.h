#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Core {
class Dragger;
}

namespace KavoPlayset::Flooring {
class Floorer;
}

namespace KavoPlayset::Panning {
class Confiner;
}

namespace KavoPlayset::Sockets {

/// Drives the hand socket: pulls each held piece towards its finger, keeps it inside the scrollable world
/// horizontally and off the inside of floors, and lands it on the floorer's floor.
class PieceDragger final : public Engine::Component, public ISocketDriver {
public:
    static void Describe(Engine::Schema<PieceDragger>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    /// One piece's step: the drag, then the floor.
    void UpdatePiece(ISocketable* piece, Engine::Vector2 boundary);

    Socket* GetSocket();
    void Set(Panning::Confiner* confiner, Core::Dragger* dragger, Flooring::Floorer* floorer);

private:
    void OnEnable() override;
    void OnDisable() override;

    void DragPiece(ISocketable* piece, Engine::Vector2 boundary);
    void FloorPiece(ISocketable* piece);

    Engine::Ref<Panning::Confiner> m_Confiner;
    Engine::Ref<Core::Dragger> m_Dragger;
    Engine::Ref<Flooring::Floorer> m_Floorer;
    Engine::Ref<Socket> m_Socket;
};

}  // namespace KavoPlayset::Sockets
