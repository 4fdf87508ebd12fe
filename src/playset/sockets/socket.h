#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/sockets/socket_interfaces.h"

namespace KavoUtils::Depth {
class Layer;
}

namespace KavoPlayset::Sockets {

/// A place in the scene that holds pieces: a hand, the air, a floor, a shelf slot, the top of another piece.
/// Held pieces become children of the socket's node and depth layer; every socket keeps the number and the mass
/// of everything nested below it, and announces every change through its events.
class Socket final : public Engine::Component {
public:
    using SocketEvent = Engine::Event<Socket&, ISocketable&>;

    static constexpr float MIN_SCALE = 0.01f;

    static void Describe(Engine::Schema<Socket>& schema);

    // The first argument is always the socket that received or lost the piece.
    SocketEvent OnWillAttach;
    SocketEvent OnContentAdded;
    SocketEvent OnDidAttach;
    SocketEvent OnWillDetach;
    SocketEvent OnDidDetach;
    SocketEvent OnWillAttachInChildren;
    SocketEvent OnDidAttachInChildren;
    SocketEvent OnWillDetachInChildren;
    SocketEvent OnDidDetachInChildren;

    /// Puts the piece into this socket, taking it out of its previous one first. Nothing happens for a piece
    /// without a socketable, one this socket already holds, or the piece that carries this socket (on its top or
    /// anywhere above it): a piece cannot hold itself.
    void Attach(ISocketable* piece);
    /// Takes the piece out of this socket; nothing happens when the socket does not hold it.
    void Detach(ISocketable* piece);

    bool Contains(const ISocketable* piece) const;
    int Count() const;
    bool IsEmpty() const { return Count() == 0; }
    /// A copy in attach order, so that callers may attach and detach while they walk it.
    std::vector<ISocketable*> GetContents() const;
    /// The earliest attached piece still held, or nullptr.
    ISocketable* GetFirstContent() const;
    const std::vector<Engine::Ref<ISocketable>>& Contents() const { return m_Contents; }

    int NestedChildCount() const { return m_NestedChildCount; }
    float NestedChildMass() const { return m_NestedChildMass; }

    /// The nearest ISocket on this node or above whose socket is this one; nullptr when the nearest is another's.
    ISocket* Owner();
    /// The owner's socketable: present for a socket on top of a piece, nullptr for a spot's, a floor's or a hand's.
    Socketable* GetSocketable();
    /// The socket that holds this socket's owner.
    Socket* ParentSocket() const { return m_ParentSocket.Get(); }
    /// The outermost socket of the stack.
    Socket* RootSocket();

    Engine::Vector2 Position() const;
    float Scale() const;
    /// Uniform in x and y, never below MIN_SCALE.
    void SetScale(float scale);
    Engine::Node& Transform() const { return GetNode(); }
    KavoUtils::Depth::Layer* GetLayer();
    /// Whether this socket rides on the piece: its node is the piece's node or lies below it.
    bool IsInside(const Socketable& socketable) const;

private:
    void OnEnable() override;
    void OnDisable() override;

    void DetachFromPrevious(ISocketable& piece, Socketable& socketable);
    void NotifyWillAttach(ISocketable& piece, Socketable& socketable);
    void AttachContent(ISocketable& piece, Socketable& socketable);
    void NotifyDidAttach(ISocketable& piece, Socketable& socketable);
    void NotifyWillDetach(ISocketable& piece, Socketable& socketable);
    void DetachContent(ISocketable& piece, Socketable& socketable);
    /// The half of attaching (sign +1) or detaching (-1) that follows the count: the piece's totals, its parent,
    /// its node squared up, and its depth layer under this socket's or out of it.
    void Rehome(ISocketable& piece, Socketable& socketable, int sign);
    void NotifyDidDetach(ISocketable& piece, Socketable& socketable);
    /// Raises an in-children event here and on every socket up the chain, innermost first.
    void RaiseUpTheChain(SocketEvent Socket::*event, ISocketable& piece);
    void UpdateNestedChildFields(ISocketable& piece, int sign);
    void UpdateNestedChildFields(int deltaCount, float deltaMass);
    ISocket* FindOwner() const;

    void RefreshParentSocket();
    void SubscribeToSocketable();
    void UnsubscribeFromSocketable();
    void OnParent(Socket& socket, Socketable& socketable);
    void OnDeparent(Socket& socket, Socketable& socketable);

    std::vector<Engine::Ref<ISocketable>> m_Contents;
    Engine::Ref<KavoUtils::Depth::Layer> m_Layer;
    int m_NestedChildCount = 0;
    float m_NestedChildMass = 0;
    Engine::Ref<ISocket> m_Owner;
    Engine::Ref<Socket> m_ParentSocket;
    Engine::Ref<Socketable> m_SubscribedSocketable;
    Engine::Connection m_ParentConnection;
    Engine::Connection m_DeparentConnection;
};

}  // namespace KavoPlayset::Sockets
