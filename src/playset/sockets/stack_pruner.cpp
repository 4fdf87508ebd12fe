/*
 * Follows the attach events of a base socket's stack and drops the part that an attach pushed out
 * of bounds. The handler before the attach stores the piece's position and velocity; the one after
 * it computes the jump and walks the stack from the receiving socket. The first socket found out
 * is emptied, with the jump undone. The subclasses decide which socket is the base and what counts
 * as out.
 */
#include "playset/sockets/stack_pruner.h"

#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket_blocker.h"
#include "playset/sockets/socket_manager.h"
#include "playset/sockets/socket_util.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(PruneOffscreenStack, "KavoPlayset.Sockets.PruneOffscreenStack");
ENGINE_REGISTER(PruneBlockedStack, "KavoPlayset.Sockets.PruneBlockedStack");

void StackPruner::SetStackBase(Socket* base) {
    m_StackBase = base;
    // Running OnEnable again moves both subscriptions, since each Subscribe drops its earlier one.
    // While disabled, the base is only stored and the next enable picks it up.
    if (IsActiveAndEnabled())
        OnEnable();
}

void StackPruner::OnEnable() {
    Socket* base = StackBase();
    m_WillSubscription.Subscribe(base, &Socket::OnWillAttachInChildren, this, &StackPruner::OnWillAttachInChildren);
    m_DidSubscription.Subscribe(base, &Socket::OnDidAttachInChildren, this, &StackPruner::OnDidAttachInChildren);
}

void StackPruner::OnDisable() {
    m_WillSubscription.Unsubscribe();
    m_DidSubscription.Unsubscribe();
}

void StackPruner::OnWillAttachInChildren(Socket&, ISocketable& piece) {
    if (Core::Moveable* body = piece.GetMoveable()) {
        m_PreviousPiecePosition = body->Position();
        m_PreviousPieceVelocity = body->Velocity();
    }
}

void StackPruner::OnDidAttachInChildren(Socket& socket, ISocketable& piece) {
    Core::Moveable* body = piece.GetMoveable();
    // A piece that went from (2, 1) to (2, 4) gives a delta of (0, 3); a falling piece now at (2,
    // 6) is then put back to (2, 3).
    Engine::Vector2 delta = body ? body->Position() - m_PreviousPiecePosition : Engine::Vector2(0.0f);
    Prune(&socket, delta, m_PreviousPieceVelocity);
}

void StackPruner::Prune(Socket* start, Engine::Vector2 delta, Engine::Vector2 velocity) {
    // The receiving socket itself is never tested: the first is the one on top of its first piece.
    for (Socket* current = start; current && !current->IsEmpty();) {
        Socket* next = SocketUtil::GetSocket(current->GetFirstContent());
        if (!next)
            return;
        // Only the lowest socket that is out needs emptying: pieces further up sit in the sockets
        // of its contents. The walk follows just the first piece of each socket.
        if (IsSocketOut(*next)) {
            DetachContents(*next, delta, velocity);
            return;
        }
        current = next;
    }
}

void StackPruner::DetachContents(Socket& socket, Engine::Vector2 delta, Engine::Vector2 velocity) {
    for (ISocketable* piece : socket.GetContents()) {
        if (Core::Moveable* body = piece->GetMoveable()) {
            // Position and velocity are set before the piece changes hands, so whatever Attach or
            // Detach sets off already finds the restored motion.
            body->SetPosition(body->Position() - delta);
            body->SetVelocity(velocity);
        }
        if (Socket* destination = Destination())
            destination->Attach(piece);
        else
            DetacherUtil::Detach(socket, piece);
    }
}

// Off the top of the view

void PruneOffscreenStack::Describe(Engine::Schema<PruneOffscreenStack>& schema) {
    DescribeShared(schema);
    schema.Field("Camera", &PruneOffscreenStack::m_Camera);
}

Socket* PruneOffscreenStack::StackBase() {
    if (Socket* set = m_StackBase.Get())
        return set;
    // The result is not stored in m_StackBase, so a later call searches again from wherever the
    // node then sits.
    return GetNode().GetComponentInParent<Socket>(true);
}

Engine::Camera* PruneOffscreenStack::GetCamera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

bool PruneOffscreenStack::IsSocketOut(Socket& socket) {
    Engine::Camera* camera = GetCamera();
    if (!camera)
        return false;
    // Viewport (1, 1) is the top right corner, of which only the height counts. A socket exactly
    // on the top edge stays; without a camera no socket is out.
    return socket.Position().y > camera->ViewportToWorldPoint({1.0f, 1.0f, 0.0f}).y;
}

// Behind a blocker

void PruneBlockedStack::Describe(Engine::Schema<PruneBlockedStack>& schema) {
    DescribeShared(schema);
    schema.Field("BlockerMap", &PruneBlockedStack::m_BlockerMap);
}

SocketBlockerMap* PruneBlockedStack::BlockerMap() {
    return CachedInParent(m_BlockerMap, GetNode());
}

bool PruneBlockedStack::IsSocketOut(Socket& socket) {
    SocketBlockerMap* map = BlockerMap();
    return map && map->IsBlocked(&socket);
}

}  // namespace KavoPlayset::Sockets
