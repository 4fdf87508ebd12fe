#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Core {
class Dropper;
}

namespace KavoPlayset::Flooring {
class Floorer;
}

namespace KavoPlayset::Panning {
class Confiner;
}

namespace KavoPlayset::Sockets {

class TossedPieceDiscarder;

/// Drives the air socket: confines, drops and floors its loose pieces, and slows those that left the screen at a
/// side or fly up over its top. No piece is removed; one off a side falls faster until it is back or lands.
class DroppedPieceDriver final : public Engine::Component, public ISocketDriver {
public:
    static void Describe(Engine::Schema<DroppedPieceDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    Socket* GetSocket();
    TossedPieceDiscarder* Discarder();
    void Set(Panning::Confiner* confiner, Core::Dropper* dropper, Flooring::Floorer* floorer);
    void SetBoundaryBounciness(float bounciness) { m_BoundaryBounciness = bounciness; }
    void SetOffscreenFriction(float friction) { m_OffscreenFriction = friction; }
    void SetOffscreenGravityScale(float scale) { m_OffscreenGravityScale = scale; }

private:
    void OnEnable() override;
    void OnDisable() override;

    void UpdateContent(ISocketable* piece, Engine::Vector2 boundary);
    void UpdateOffscreenContent(ISocketable* piece);

    Engine::Ref<Panning::Confiner> m_Confiner;
    Engine::Ref<Core::Dropper> m_Dropper;
    Engine::Ref<Flooring::Floorer> m_Floorer;
    Engine::Ref<Socket> m_Socket;
    float m_BoundaryBounciness = 0;     // 0..1, share of the horizontal speed kept, reversed, at a limit
    float m_OffscreenFriction = 0;      // 0..1, share of the off-screen speed removed per frame
    float m_OffscreenGravityScale = 1;  // 1..10, extra gravity off a side, in multiples of the dropper's
    Engine::Ref<TossedPieceDiscarder> m_Discarder;
};

}  // namespace KavoPlayset::Sockets
