#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Sockets {

/// Keeps a stack to at most its size: what is put above the limit moves to the destination (the air socket
/// unless another is set), and the top of the highest allowed piece stops offering itself to snapping.
class PruneStackSize final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PruneStackSize>& schema);

    /// Where pieces above the limit go: the set socket, else the air socket.
    Socket* Destination();
    Socket* StackBase();
    int MaxSize() const { return m_MaxSize; }
    void SetMaxSize(int size) { m_MaxSize = size; }
    /// The socket of the last air spot below the topmost node whose node is named "air" in any letter case;
    /// with none so named, the first air spot's; nullptr without an air spot.
    Socket* FindAirSocket() const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void OnDidAttachInChildren(Socket& socket, ISocketable& piece);
    void OnWillDetachInChildren(Socket& socket, ISocketable& piece);
    void Prune(Socket* base, int level);
    void DisableProximityPoint(Socket* base, int level);
    void DetachContents(Socket& socket);

    Engine::Ref<Socket> m_Destination;
    Engine::Ref<Socket> m_StackBase;
    int m_MaxSize = 1;  // 1..20 pieces
    SocketSubscription m_AttachSubscription;
    SocketSubscription m_DetachSubscription;
};

}  // namespace KavoPlayset::Sockets
