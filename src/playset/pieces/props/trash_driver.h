#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/sockets/socket_subscription.h"

namespace Engine {
class Node;
}  // namespace Engine

namespace KavoPlayset::Effects {
class ParallaxParticles;
}

namespace KavoPlayset::Core {
class Moveable;
class Stretchable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Pieces {
class IPiece;
}

namespace KavoPlayset::Sockets {
class SnappingForce;
class SocketSnapper;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Spots::Trash {

/// A trash can: a socket on a spring-mounted platform that rises, sinks a trashable piece out of sight and hands it
/// back to the piece supply; a piece stacked on it drops in next.
class TrashDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<TrashDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    /// The trash socket: the first of the snapping force's sockets.
    Sockets::Socket* GetSocket();
    Sockets::SnappingForce* GetSnappingForce();
    /// The platform: the body on the trash socket's node.
    Core::Moveable* GetMoveable();
    Core::Stretchable* GetStretchable();
    Pieces::IPiece* Trashable() const { return m_Trashable.Get(); }
    Engine::Vector2 StartPosition() const { return m_StartPosition; }
    Engine::Vector2 TargetPosition() const { return m_TargetPosition; }
    float TimeSinceTrashed() const { return m_TimeSinceTrashed; }

    void SetMass(float mass) { m_Mass = mass; }
    void SetSpring(float stiffness, float damping) {
        m_SpringStiffness = stiffness;
        m_SpringDamping = damping;
    }
    void SetTimes(float delay, float anticipation, float principal, float recovery) {
        m_Delay = delay;
        m_AnticipationTime = anticipation;
        m_PrincipalTime = principal;
        m_RecoveryTime = recovery;
    }
    void SetAnticipationDistance(float distance) { m_AnticipationDistance = distance; }
    void SetStretch(Core::Stretchable* stretchable, float response, float limit) {
        m_Stretchable = stretchable;
        m_StretchResponse = response;
        m_StretchLimit = limit;
    }
    void SetTeeterResponse(float response) { m_TeeterResponse = response; }
    void SetEffects(Engine::Node* audio, Effects::ParallaxParticles* particles);

private:
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnForceAt(Engine::Vector2 force, Engine::Vector2 point);
    void OnAttach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void OnDetach(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void SetTrashable(Pieces::IPiece* piece);

    Engine::Vector2 CalculateTarget();
    void ApplySpring();
    void ApplyStretch();
    void ApplyTeeter();
    void Swallow();

    float m_Mass = 0.0f;  // 1 to 100; must be set
    float m_SpringStiffness = 0.0f;
    float m_SpringDamping = 0.0f;
    float m_Delay = 0.0f;  // seconds
    float m_AnticipationTime = 0.0f;
    float m_AnticipationDistance = 0.0f;
    float m_PrincipalTime = 0.0f;
    float m_RecoveryTime = 0.0f;
    Engine::Ref<Core::Stretchable> m_Stretchable;
    float m_StretchResponse = 0.0f;  // stretch distance per unit of platform lag
    float m_StretchLimit = 0.0f;
    float m_TeeterResponse = 0.0f;  // sideways shake per unit of vertical platform speed
    Engine::Ref<Engine::Node> m_Audio;
    Engine::Ref<Effects::ParallaxParticles> m_Particles;

    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<Sockets::SocketSnapper> m_Snapper;
    Engine::Ref<Sockets::SnappingForce> m_SnappingForce;
    Engine::Ref<Pieces::IPiece> m_Trashable;
    Engine::Vector2 m_StartPosition{0.0f};
    Engine::Vector2 m_TargetPosition{0.0f};
    float m_TimeSinceTrashed = 0.0f;

    Engine::Ref<Sockets::SnappingForce> m_ListenedForce;
    Engine::Connection m_ForceConnection;
    Sockets::SocketSubscription m_Attach;
    Sockets::SocketSubscription m_Detach;
};

}  // namespace KavoPlayset::Spots::Trash
