#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Collider2D;
}

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Sockets {

class Socket;
class SocketBlockerMap;

/// A region, drawn as 2D colliders, that hides the sockets and mouths lying behind it in depth. Its colliders are
/// switched on only for its own point tests.
class SocketBlocker final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocketBlocker>& schema);

    /// False for a missing socket; else whether the socket's position at its layer's rank is behind this.
    bool IsBlocking(Socket* socket);
    /// True when the rank lies behind this blocker's and one of its colliders contains the point.
    bool IsBlocking(Engine::Vector2 point, int rank);
    static bool HitTest(Engine::Collider2D& collider, Engine::Vector2 point);

    bool AllowsEating() const { return m_AllowsEating; }
    void SetAllowsEating(bool allows) { m_AllowsEating = allows; }
    const std::vector<Engine::Ref<Engine::Collider2D>>& Colliders();
    KavoUtils::Depth::Layer* GetLayer();
    SocketBlockerMap* Map();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool m_AllowsEating = false;
    std::vector<Engine::Ref<Engine::Collider2D>> m_Colliders;  // empty: all on this node and below
    Engine::Ref<KavoUtils::Depth::Layer> m_Layer;
    Engine::Ref<SocketBlockerMap> m_Map;
    Engine::Ref<SocketBlockerMap> m_JoinedMap;
};

/// The scene's blockers: answers whether a socket, or a mouth, lies behind one of them.
class SocketBlockerMap final : public Engine::Component {
public:
    static void Describe(Engine::Schema<SocketBlockerMap>& schema);

    void Add(SocketBlocker& blocker);
    void Remove(SocketBlocker& blocker);
    /// False for a missing socket.
    bool IsBlocked(Socket* socket);
    bool IsBlocked(Engine::Vector2 point, int rank);
    /// Blocked by a blocker that does not let mouths behind it eat.
    bool IsEaterBlocked(Engine::Vector2 point, int rank);
    const std::vector<Engine::Ref<SocketBlocker>>& Blockers() const { return m_Blockers; }

private:
    std::vector<Engine::Ref<SocketBlocker>> m_Blockers;  // a set, in joining order
};

}  // namespace KavoPlayset::Sockets
