#pragma once

#include <utility>
#include <vector>

#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Sockets {
class ISocketable;
class Socket;
class Socketable;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Effects {

class ParallaxParticles;

/// Subscriptions to a socket's attach and detach, dropped together.
class SocketWatch {
public:
    template <class Owner>
    void Watch(Sockets::Socket* socket, Owner* owner, void (Owner::*attached)(Sockets::Socket&, Sockets::ISocketable&),
               void (Owner::*detached)(Sockets::Socket&, Sockets::ISocketable&));
    void Drop();

private:
    Engine::Ref<Sockets::Socket> m_Socket;
    Engine::Connection m_Attach;
    Engine::Connection m_Detach;
};

/// Gives a piece particles of its own when it enters or leaves its socket, which then follow the piece.
class ParticleGiver final : public Engine::Component {
public:
    enum class TriggerType : int { None = 0, Give = 1 };
    using GivenMap = std::vector<std::pair<Engine::Ref<Sockets::Socketable>, Engine::Ref<ParallaxParticles>>>;

    static void Describe(Engine::Schema<ParticleGiver>& schema);

    /// Which piece was given which particles, for the whole run.
    static GivenMap& GivenParticles();

    /// The socket set, else the first on this object or above, looked up once.
    Sockets::Socket* GetSocket();
    void SetSocket(Sockets::Socket* socket);
    /// The particles whose template it hands out.
    Effects::ParallaxParticles* GetParallaxParticles() const { return m_ParallaxParticles.Get(); }
    void SetParallaxParticles(Effects::ParallaxParticles* particles);
    void GiveParticles(Sockets::ISocketable& piece);

    TriggerType OnAttach = TriggerType::None;
    TriggerType OnDetach = TriggerType::None;
    bool AddToFront = false;  // in front of the piece's other layers, else behind them

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPieceAttached(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnPieceDetached(Sockets::Socket& socket, Sockets::ISocketable& piece);

    Engine::Ref<Sockets::Socket> m_Socket;
    bool m_SocketSought = false;
    Engine::Ref<Effects::ParallaxParticles> m_ParallaxParticles;
    SocketWatch m_Watch;
};

/// Plays or stops particles when a piece enters or leaves its socket.
class ParticlesOnAttach final : public Engine::Component {
public:
    enum class TriggerType : int { None = 0, Play = 1, Stop = 2 };

    static void Describe(Engine::Schema<ParticlesOnAttach>& schema);

    Sockets::Socket* GetSocket();
    void SetSocket(Sockets::Socket* socket);
    void SetParallaxParticles(Effects::ParallaxParticles* particles);

    TriggerType OnAttach = TriggerType::None;
    TriggerType OnDetach = TriggerType::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnPieceAttached(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnPieceDetached(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void Run(TriggerType trigger);

    Engine::Ref<Sockets::Socket> m_Socket;
    bool m_SocketSought = false;
    Engine::Ref<Effects::ParallaxParticles> m_ParallaxParticles;
    SocketWatch m_Watch;
};

/// Plays, pauses or stops particles when the component is enabled and disabled; the enabling after an unarmed
/// state is skipped once.
class ParticlesOnEnable final : public Engine::Component {
public:
    enum class TriggerType : int { None = 0, Play = 1, Pause = 2, Stop = 3 };

    static void Describe(Engine::Schema<ParticlesOnEnable>& schema);

    void SetParallaxParticles(Effects::ParallaxParticles* particles);
    bool Unarmed() const { return m_Unarmed; }
    void SetUnarmed(bool unarmed) { m_Unarmed = unarmed; }

    TriggerType TriggerOnEnable = TriggerType::None;
    TriggerType TriggerOnDisable = TriggerType::None;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Run(TriggerType trigger);

    Engine::Ref<Effects::ParallaxParticles> m_ParallaxParticles;
    bool m_Unarmed = false;
};

/// Plays, pauses or stops particles while a grabbable, or any piece in its sockets, is held: the grab trigger at
/// every grab, the release trigger once the last hold has ended.
class ParticlesOnGrab final : public Engine::Component {
public:
    enum class TriggerType : int { None = 0, Play = 1, Pause = 2, Stop = 3 };

    static void Describe(Engine::Schema<ParticlesOnGrab>& schema);

    void SetParallaxParticles(Effects::ParallaxParticles* particles);
    int GrabCount() const { return m_GrabCount; }
    void SetGrabCount(int count) { m_GrabCount = count; }
    void TriggerOnGrabNow();
    void TriggerOnReleaseNow();

    TriggerType TriggerOnGrab = TriggerType::None;
    TriggerType TriggerOnRelease = TriggerType::None;
    Engine::Ref<Core::Grabbable> Grabbable;
    std::vector<Engine::Ref<Sockets::Socket>> GrabbableSockets;

private:
    struct PieceHandlers {
        Engine::Ref<Core::Grabbable> Grabbable;
        Engine::Connection Grab;
        Engine::Connection Release;
    };

    void OnEnable() override;
    void OnDisable() override;
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnPieceAttached(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnPieceDetached(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void Run(TriggerType trigger);
    void CountRelease();

    Engine::Ref<Effects::ParallaxParticles> m_ParallaxParticles;
    int m_GrabCount = 0;
    Engine::Ref<Core::Grabbable> m_ListenedGrabbable;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
    std::vector<SocketWatch> m_Watches;
    std::vector<PieceHandlers> m_PieceHandlers;  // on pieces that sit in the watched sockets
};

}  // namespace KavoPlayset::Effects
