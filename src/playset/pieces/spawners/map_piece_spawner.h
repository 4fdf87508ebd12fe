#pragma once

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/event_subscription.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/rigs/effects/parallax_particles.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Core {
class Moveable;
}
namespace KavoPlayset::Sockets {
class DetachOnPluck;
class SnappingForce;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Pieces {

class IPiece;
class ListPieceSpawner;
class PieceSKUMap;

/// Turns a piece into the kind its map names: one output SKU, or a random one of an output list.
class MapPieceSpawner final : public Engine::Component {
public:
    static void Describe(Engine::Schema<MapPieceSpawner>& schema);

    bool IsMapped(const IPiece* source);
    /// A new piece of the source's mapped kind, or nullptr when the source is unmapped or none is left.
    IPiece* Spawn(const IPiece* source);

    PieceSKUMap* Map();
    ListPieceSpawner* Spawner();

private:
    Engine::Ref<PieceSKUMap> m_Map;
    Engine::Ref<ListPieceSpawner> m_Spawner;
};

/// A transforming slot: a mapped piece dropped into its springy socket is swapped, after a delay and once no
/// finger holds it, for its mapped output; whatever was stacked on it moves onto the new piece.
class MapPieceSpawnerDriver final : public Engine::Component, public Spots::ISpotDriver {
public:
    static void Describe(Engine::Schema<MapPieceSpawnerDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;
    void UpdateSocketMoveable();
    void UpdatePieceSwap();
    void SwapPiece(IPiece* piece);
    /// Sends a piece that lost its place where the scene's acceptors send a piece that was let go of.
    static void Rehome(Sockets::ISocketable& piece);

    bool IsArmed() const { return m_IsArmed; }
    void SetIsArmed(bool armed) { m_IsArmed = armed; }
    Engine::Vector2 SocketRestPoint() const { return m_SocketRestPoint; }
    void SetSocketRestPoint(Engine::Vector2 point) { m_SocketRestPoint = point; }
    float TimeAttached() const { return m_TimeAttached; }
    void SetTimeAttached(float seconds) { m_TimeAttached = seconds; }
    float TimeSinceAttached() const;
    Effects::ParallaxParticles* Particles() const { return m_Particles.Get(); }
    void SetParticles(Effects::ParallaxParticles* particles) { m_Particles = particles; }

    void SetSpring(float mass, float stiffness, float damping);
    void SetDelay(float seconds) { m_Delay = seconds; }
    void SetAudio(Engine::Node* input, Engine::Node* output);

    Sockets::Socket* GetSocket();
    Sockets::SnappingForce* GetSnappingForce();
    Sockets::DetachOnPluck* Pluck();
    Core::Moveable* SocketMoveable();
    MapPieceSpawner* Spawner();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    void OnForceAt(Engine::Vector2 force, Engine::Vector2 point);
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnPluck(Sockets::Socket& socket, Sockets::ISocketable& piece);

    float m_Mass = 1.0f;             // 1..100, of the slot's springy socket
    float m_SpringStiffness = 0.0f;  // 0..1, pull towards the rest point per frame
    float m_SpringDamping = 0.0f;    // 0..1, share of the velocity lost per frame
    float m_Delay = 0.0f;            // seconds, 0..3, from a mapped landing to its swap
    Engine::Ref<Effects::ParallaxParticles> m_Particles;
    Engine::Ref<Engine::Node> m_InputAudio;
    Engine::Ref<Engine::Node> m_OutputAudio;

    Engine::Ref<Sockets::SnappingForce> m_SnappingForce;
    Engine::Ref<Sockets::DetachOnPluck> m_Pluck;
    Engine::Ref<Core::Moveable> m_SocketMoveable;
    Engine::Ref<MapPieceSpawner> m_Spawner;
    bool m_IsArmed = false;
    Engine::Vector2 m_SocketRestPoint{0.0f};
    float m_TimeAttached = 0.0f;  // fixed-step time of the last landing

    Sockets::SocketSubscription m_AttachSubscription;
    EventSubscription<Sockets::SnappingForce, Engine::Vector2, Engine::Vector2> m_ForceSubscription;
    EventSubscription<Sockets::DetachOnPluck, Sockets::Socket&, Sockets::ISocketable&> m_PluckSubscription;
};

}  // namespace KavoPlayset::Pieces
