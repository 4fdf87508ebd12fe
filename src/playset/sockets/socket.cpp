/*
 * Moves pieces in and out of sockets while keeping links, totals and events in step. Attach
 * empties the piece's old place, announces the move, stores and rehomes the piece, then announces
 * the result; Detach announces, removes and announces again. Each socket links to the socket that
 * holds its carrier, and events and totals climb that chain to the outermost socket. The links
 * follow the carrier's own will-attach and will-detach events, so they are current only while the
 * socket is subscribed.
 */
#include "playset/sockets/socket.h"

#include <algorithm>

#include "foundation/depth/layer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket_util.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(Socket, "KavoPlayset.Sockets.Socket");

void Socket::Describe(Engine::Schema<Socket>& schema) {
    schema.Field("Layer", &Socket::m_Layer);
}

// Contents

bool Socket::Contains(const ISocketable* piece) const {
    // An entry whose piece is gone reads as null, so without this check a null argument could
    // match it.
    if (!piece)
        return false;
    return std::any_of(m_Contents.begin(), m_Contents.end(),
                       [piece](const Engine::Ref<ISocketable>& held) { return held.Get() == piece; });
}

// Entries of pieces that no longer exist may remain in the list but are not counted, so IsEmpty
// can be true while m_Contents still has entries.
int Socket::Count() const {
    return static_cast<int>(std::count_if(m_Contents.begin(), m_Contents.end(),
                                          [](const Engine::Ref<ISocketable>& held) { return held.IsAlive(); }));
}

std::vector<ISocketable*> Socket::GetContents() const {
    std::vector<ISocketable*> copy;
    copy.reserve(m_Contents.size());
    for (const Engine::Ref<ISocketable>& held : m_Contents)
        if (ISocketable* piece = held.Get())
            copy.push_back(piece);
    return copy;
}

ISocketable* Socket::GetFirstContent() const {
    for (const Engine::Ref<ISocketable>& held : m_Contents)
        if (ISocketable* piece = held.Get())
            return piece;
    return nullptr;
}

// Attach and detach

void Socket::Attach(ISocketable* piece) {
    Socketable* socketable = SocketableUtil::GetSocketable(piece);
    // The IsInside test also keeps the parent chain free of loops; the walks up the chain stop
    // only at a socket without a parent.
    if (!socketable || Contains(piece) || IsInside(*socketable))
        return;
    // Must come before NotifyWillAttach, which overwrites the piece's link to its previous socket.
    DetachFromPrevious(*piece, *socketable);
    NotifyWillAttach(*piece, *socketable);
    AttachContent(*piece, *socketable);
    OnContentAdded.Raise(*this, *piece);
    // Subscribers may move the piece on at once, as PruneStackSize does, so callers cannot assume
    // it is still here when Attach returns.
    NotifyDidAttach(*piece, *socketable);
}

void Socket::Detach(ISocketable* piece) {
    if (!Contains(piece))
        return;
    Socketable* socketable = SocketableUtil::GetSocketable(piece);
    if (!socketable)
        return;
    NotifyWillDetach(*piece, *socketable);
    DetachContent(*piece, *socketable);
    NotifyDidDetach(*piece, *socketable);
}

void Socket::DetachFromPrevious(ISocketable& piece, Socketable& socketable) {
    if (Socket* previous = socketable.GetSocket())
        previous->Detach(&piece);
}

void Socket::NotifyWillAttach(ISocketable& piece, Socketable& socketable) {
    // The piece's own event goes first, so the sockets it carries link to this one before the
    // socket events go out. During all of these events the piece is not yet in m_Contents.
    socketable.OnWillAttach.Raise(*this, socketable);
    socketable.SetSocket(this);
    OnWillAttach.Raise(*this, piece);
    RaiseUpTheChain(&Socket::OnWillAttachInChildren, piece);
}

void Socket::AttachContent(ISocketable& piece, Socketable& socketable) {
    m_Contents.emplace_back(&piece);
    Rehome(piece, socketable, 1);
}

void Socket::NotifyDidAttach(ISocketable& piece, Socketable& socketable) {
    // Set a second time so that did-attach subscribers find this socket even if an earlier
    // subscriber changed the link.
    socketable.SetSocket(this);
    socketable.OnDidAttach.Raise(*this, socketable);
    OnDidAttach.Raise(*this, piece);
    RaiseUpTheChain(&Socket::OnDidAttachInChildren, piece);
}

// The piece is still in m_Contents while these events run, though its link is cleared early on.
// PruneStackSize depends on this to walk up from the departing piece.
void Socket::NotifyWillDetach(ISocketable& piece, Socketable& socketable) {
    socketable.OnWillDetach.Raise(*this, socketable);
    socketable.SetSocket(nullptr);
    OnWillDetach.Raise(*this, piece);
    RaiseUpTheChain(&Socket::OnWillDetachInChildren, piece);
}

void Socket::DetachContent(ISocketable& piece, Socketable& socketable) {
    // A subscriber may already have taken the piece out again; then its totals were settled there.
    auto held = std::find_if(m_Contents.begin(), m_Contents.end(),
                             [&piece](const Engine::Ref<ISocketable>& entry) { return entry.Get() == &piece; });
    if (held == m_Contents.end())
        return;
    m_Contents.erase(held);
    Rehome(piece, socketable, -1);
}

void Socket::Rehome(ISocketable& piece, Socketable& socketable, int sign) {
    // Totals change before the did events, so subscribers such as SnappingForce read the new mass.
    UpdateNestedChildFields(piece, sign);
    if (Core::Moveable* moveable = piece.GetMoveable())
        moveable->SetParent(sign > 0 ? &GetNode() : nullptr);
    Engine::Node& node = socketable.GetNode();
    // Local scale and rotation are relative to the parent, so they are reset after the parent has
    // changed, on the way in and on the way out.
    node.SetLocalScale({1.0f, 1.0f, 1.0f});
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    KavoUtils::Depth::Layer* own = GetLayer();
    KavoUtils::Depth::Layer* layer = socketable.GetLayer();
    // Depth layers are optional; if either side has none, the depth order is left alone.
    if (!own || !layer)
        return;
    if (sign > 0)
        own->Add(*layer);
    else
        own->Remove(*layer);
}

void Socket::NotifyDidDetach(ISocketable& piece, Socketable& socketable) {
    socketable.SetSocket(nullptr);
    socketable.OnDidDetach.Raise(*this, socketable);
    OnDidDetach.Raise(*this, piece);
    RaiseUpTheChain(&Socket::OnDidDetachInChildren, piece);
}

// If a hand holds A and B lands on A, the event is raised on the top of A and then on the hand,
// both times with the top of A as first argument. The next parent is read after each raise.
void Socket::RaiseUpTheChain(SocketEvent Socket::*event, ISocketable& piece) {
    for (Socket* socket = this; socket; socket = socket->ParentSocket())
        (socket->*event).Raise(*this, piece);
}

void Socket::UpdateNestedChildFields(ISocketable& piece, int sign) {
    // A piece of mass 2 carrying one piece of mass 1 adds count 2 and mass 3 to this socket and to
    // each one up the chain. Detaching computes the figures anew, so they cancel only if the
    // piece's mass is the same as when it was attached.
    int count = 1 + SocketUtil::GetNestedChildCount(&piece);
    float mass = piece.Mass() + SocketUtil::GetNestedChildMass(&piece);
    UpdateNestedChildFields(sign * count, static_cast<float>(sign) * mass);
}

void Socket::UpdateNestedChildFields(int deltaCount, float deltaMass) {
    for (Socket* socket = this; socket; socket = socket->ParentSocket()) {
        socket->m_NestedChildCount += deltaCount;
        socket->m_NestedChildMass += deltaMass;
    }
}

// Ownership and the stack

bool Socket::IsInside(const Socketable& socketable) const {
    return GetNode().IsChildOf(socketable.GetNode());
}

ISocket* Socket::FindOwner() const {
    ISocket* nearest = GetNode().GetComponentInParent<ISocket>(true);
    return nearest && nearest->GetSocket() == this ? nearest : nullptr;
}

ISocket* Socket::Owner() {
    if (ISocket* owner = m_Owner.Get())
        return owner;
    // Only a successful lookup is kept; while there is no owner, each call searches again.
    m_Owner = FindOwner();
    return m_Owner.Get();
}

Socketable* Socket::GetSocketable() {
    return SocketableUtil::GetSocketable(Owner());
}

Socket* Socket::RootSocket() {
    Socket* root = this;
    while (Socket* parent = root->ParentSocket())
        root = parent;
    return root;
}

Engine::Vector2 Socket::Position() const {
    Engine::Vector3 position = GetNode().Position();
    return {position.x, position.y};
}

float Socket::Scale() const {
    return GetNode().LocalScale().x;
}

void Socket::SetScale(float scale) {
    // Zero and negative scales become 0.01, so the socket's node never collapses or flips; z stays
    // at 1.
    float s = std::max(MIN_SCALE, scale);
    GetNode().SetLocalScale({s, s, 1.0f});
}

KavoUtils::Depth::Layer* Socket::GetLayer() {
    return CachedOnNode(m_Layer, GetNode());
}

// Following the piece that owns this socket

void Socket::OnEnable() {
    // The carrier may have changed sockets while this one was not listening, so the link is read
    // afresh before the events take over.
    RefreshParentSocket();
    SubscribeToSocketable();
}

void Socket::OnDisable() {
    UnsubscribeFromSocketable();
}

void Socket::RefreshParentSocket() {
    if (Socketable* socketable = GetSocketable())
        m_ParentSocket = socketable->GetSocket();
}

void Socket::SubscribeToSocketable() {
    // Dropping the old connections first keeps a repeated call from registering the handlers
    // twice.
    UnsubscribeFromSocketable();
    Socketable* socketable = GetSocketable();
    if (!socketable)
        return;
    m_SubscribedSocketable = socketable;
    m_ParentConnection = socketable->OnWillAttach.Subscribe(this, &Socket::OnParent);
    m_DeparentConnection = socketable->OnWillDetach.Subscribe(this, &Socket::OnDeparent);
}

void Socket::UnsubscribeFromSocketable() {
    // Goes to the remembered socketable instead of looking up the owner again, so the connections
    // are removed where they were made.
    if (Socketable* socketable = m_SubscribedSocketable.Get()) {
        socketable->OnWillAttach.Unsubscribe(m_ParentConnection);
        socketable->OnWillDetach.Unsubscribe(m_DeparentConnection);
    }
    m_SubscribedSocketable.Reset();
    m_ParentConnection = {};
    m_DeparentConnection = {};
}

// Runs at will-attach, before the piece is stored, so changes on this socket from then on climb
// through the new holder.
void Socket::OnParent(Socket& socket, Socketable&) {
    m_ParentSocket = &socket;
}

void Socket::OnDeparent(Socket&, Socketable&) {
    m_ParentSocket.Reset();
}

}  // namespace KavoPlayset::Sockets
