#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/render/particle_system.h"
#include "platform/routines/routine.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Parallax {
class ParallaxTransform;
}

namespace KavoPlayset::Sockets {
class Socket;
class Socketable;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Effects {

/// Plays a particle effect that pans with its parallax layer, sits in its place in the depth tree, follows the
/// piece it decorates from socket to socket and removes itself when done: every play makes a fresh clone of the
/// template under this node.
class ParallaxParticles final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ParallaxParticles>& schema);

    /// Stops the current clone and plays a new one; nothing plays when no clone could be made.
    void Play();
    /// Emission ends and the living particles run out.
    void Stop();
    void Pause();

    Engine::ParticleSystem* GetParticleSystem() const { return m_ParticleSystem.Get(); }
    void SetParticleSystem(Engine::ParticleSystem* system);
    Engine::ParticleSystem* CurrentSystem() const { return m_CurrentSystem.Get(); }
    void SetCurrentSystem(Engine::ParticleSystem* system);
    Sockets::Socketable* GetSocketable() const { return m_Socketable.Get(); }
    void SetSocketable(Sockets::Socketable* socketable);
    bool FixSubEmitterParallax() const { return m_FixSubEmitterParallax; }
    void SetFixSubEmitterParallax(bool fix) { m_FixSubEmitterParallax = fix; }
    std::vector<Engine::Ref<Engine::ParticleSystem>>& SubEmitters() { return m_SubEmitters; }

    /// The simulation space used when no parallax node lies above this one.
    Engine::Ref<Parallax::ParallaxTransform> DefaultParallaxSpace;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// A set-up clone of the template; none when it could not be made or placed in depth.
    Engine::ParticleSystem* MakeClone();
    static void SetDepth(Engine::ParticleSystem* system, Engine::Node* node);
    void OnParallax(Parallax::ParallaxTransform& parallax);
    void OnPieceAttached(Sockets::Socket& socket, Sockets::Socketable& piece);
    void OnPieceDetached(Sockets::Socket& socket, Sockets::Socketable& piece);
    void UnsubscribeParallax();
    void UnsubscribePiece();

    Engine::Ref<Engine::ParticleSystem> m_ParticleSystem;  // the template
    Engine::Ref<Sockets::Socketable> m_Socketable;
    bool m_FixSubEmitterParallax = false;  // move sub-emitter particles by hand with the parallax node
    Engine::Ref<Engine::ParticleSystem> m_CurrentSystem;
    std::vector<Engine::Ref<Engine::ParticleSystem>> m_SubEmitters;  // never emptied
    std::vector<Engine::Particle> m_FixedParticles;
    Engine::Vector2 m_PreviousParallaxPosition{0.0f};
    Engine::Ref<Parallax::ParallaxTransform> m_ListenedParallax;
    Engine::Connection m_ParallaxConnection;
    Engine::Ref<Sockets::Socketable> m_ListenedPiece;
    Engine::Connection m_AttachConnection;
    Engine::Connection m_DetachConnection;
};

/// Destroys a finished clone once its root system has stopped and none of its systems has a live particle.
class WaitAndDestroyParticleSystem final : public Engine::Component {
public:
    static void Describe(Engine::Schema<WaitAndDestroyParticleSystem>&) {}

private:
    void OnUpdate() override;
    Engine::Routine WaitAndDestroyAsync();

    bool m_Waiting = false;
};

}  // namespace KavoPlayset::Effects
