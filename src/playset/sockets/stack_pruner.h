#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace Engine {
class Camera;
}

namespace KavoPlayset::Sockets {

class SocketBlockerMap;

/// Lets the part of a stack that an attach has put out of bounds fall off again. The pieces that fall leave from
/// where they would have been without the jump of the attach, with the speed the attached piece had before it.
class StackPruner : public Engine::Component {
public:
    virtual Socket* StackBase() = 0;
    /// Where falling pieces go; none means re-homing.
    Socket* Destination() const { return m_Destination.Get(); }
    void SetDestination(Socket* destination) { m_Destination = destination; }
    /// Follows the new base at once when the rule is enabled.
    void SetStackBase(Socket* base);
    Engine::Vector2 PreviousPiecePosition() const { return m_PreviousPiecePosition; }
    Engine::Vector2 PreviousPieceVelocity() const { return m_PreviousPieceVelocity; }

protected:
    /// The fields that both rules store.
    template <class T>
    static void DescribeShared(Engine::Schema<T>& schema) {
        schema.Field("StackBase", &StackPruner::m_StackBase);
        schema.Field("Destination", &StackPruner::m_Destination);
    }
    /// Whether a socket of the stack lies out of bounds.
    virtual bool IsSocketOut(Socket& socket) = 0;

    Engine::Ref<Socket> m_StackBase;
    Engine::Ref<Socket> m_Destination;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnWillAttachInChildren(Socket& socket, ISocketable& piece);
    void OnDidAttachInChildren(Socket& socket, ISocketable& piece);
    void Prune(Socket* start, Engine::Vector2 delta, Engine::Vector2 velocity);
    void DetachContents(Socket& socket, Engine::Vector2 delta, Engine::Vector2 velocity);

    Engine::Vector2 m_PreviousPiecePosition{0.0f};
    Engine::Vector2 m_PreviousPieceVelocity{0.0f};
    SocketSubscription m_WillSubscription;
    SocketSubscription m_DidSubscription;
};

/// The part of a stack that ends up above the top of the camera's view falls off.
class PruneOffscreenStack final : public StackPruner {
public:
    static void Describe(Engine::Schema<PruneOffscreenStack>& schema);

    /// The set socket, else the first on this node or above, looked up on every use.
    Socket* StackBase() override;
    Engine::Camera* GetCamera();

private:
    bool IsSocketOut(Socket& socket) override;

    Engine::Ref<Engine::Camera> m_Camera;
};

/// The part of a stack that ends up behind a blocker falls off.
class PruneBlockedStack final : public StackPruner {
public:
    static void Describe(Engine::Schema<PruneBlockedStack>& schema);

    /// Only the set socket.
    Socket* StackBase() override { return m_StackBase.Get(); }
    SocketBlockerMap* BlockerMap();

private:
    bool IsSocketOut(Socket& socket) override;

    Engine::Ref<SocketBlockerMap> m_BlockerMap;
};

}  // namespace KavoPlayset::Sockets
