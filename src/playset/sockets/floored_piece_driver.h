#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/piece_acceptor.h"

namespace KavoPlayset::Panning {
class Confiner;
}

namespace KavoPlayset::Parallax {
class ParallaxTransform;
}

namespace KavoPlayset::Sockets {

/// Moves the pieces standing in a floor socket every frame: friction, the world's horizontal limits at the
/// floor's parallax depth, then one velocity step. The floorables keep their feet on the floor as they move.
class FlooredPieceDriver final : public Engine::Component, public ISocketDriver {
public:
    static void Describe(Engine::Schema<FlooredPieceDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    Socket* GetSocket();
    Panning::Confiner* GetConfiner() const { return m_Confiner.Get(); }
    Parallax::ParallaxTransform* GetParallaxTransform();
    void SetConfiner(Panning::Confiner* confiner) { m_Confiner = confiner; }
    void SetFriction(float friction) { m_Friction = friction; }
    void SetBoundaryBounciness(float bounciness) { m_BoundaryBounciness = bounciness; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Engine::Ref<Socket> m_Socket;
    Engine::Ref<Panning::Confiner> m_Confiner;
    Engine::Ref<Parallax::ParallaxTransform> m_ParallaxTransform;
    float m_Friction = 0;            // 0..1, share of the velocity lost per frame
    float m_BoundaryBounciness = 0;  // 0..1
};

}  // namespace KavoPlayset::Sockets
