#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Core {
class IForceable;
}

namespace KavoPlayset::Sockets {

/// Turns the jump of a landing piece into a push on whatever carries its sockets: the mass now carried by the
/// receiving socket times the jump the piece made during its attach.
class SnappingForce final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SnappingForce>& schema);

    /// (push, where it acts: the position of the socket that holds the landing stack)
    Engine::Event<Engine::Vector2, Engine::Vector2> OnForceAt;
    /// (push, that socket)
    Engine::Event<Engine::Vector2, Socket&> OnForceAtSocket;

    /// The set sockets, else every socket on this node and below.
    const std::vector<Engine::Ref<Socket>>& Sockets();
    void SetForceClamp(float clamp) { m_ForceClamp = clamp; }
    /// Where the last landing piece was just before its attach.
    Engine::Vector2 AttachedFromPosition() const { return m_AttachedFromPosition; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnWillAttach(Socket& socket, ISocketable& piece);
    void OnDidAttach(Socket& socket, ISocketable& piece);

    float m_ForceClamp = 0;  // 0..10, largest length of a push; 0 means no limit
    std::vector<Engine::Ref<Socket>> m_Sockets;
    bool m_SocketsFound = false;
    Engine::Vector2 m_AttachedFromPosition{0.0f};
    std::vector<SocketSubscription> m_Subscriptions;
};

/// Hands the pushes of a snapping force to any body that takes forces.
class SnappingForceRouter final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SnappingForceRouter>& schema);

    SnappingForce* GetSnappingForce() const { return m_SnappingForce.Get(); }
    void SetSnappingForce(SnappingForce* force);
    /// The receiver when it takes forces, else nullptr.
    Core::IForceable* Target() const;
    void SetTarget(Engine::Component* target) { m_Target = target; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnForceAt(Engine::Vector2 force, Engine::Vector2 point);

    Engine::Ref<SnappingForce> m_SnappingForce;
    Engine::Ref<Engine::Component> m_Target;
    Engine::Ref<SnappingForce> m_Subscribed;
    Engine::Connection m_Connection;
};

}  // namespace KavoPlayset::Sockets
