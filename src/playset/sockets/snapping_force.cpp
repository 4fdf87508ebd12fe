/*
 * Turns the landing of a piece into a force in two steps. SnappingForce stores the body's position
 * when an attach begins, and when it ends raises events with the push computed from the distance
 * moved. SnappingForceRouter listens to the first of those events and applies the push to its
 * target. The two attach handlers share one stored position, so they depend on will-attach coming
 * before did-attach.
 */
#include "playset/sockets/snapping_force.h"

#include "platform/scene/node.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Sockets {

ENGINE_REGISTER(SnappingForce, "KavoPlayset.Sockets.SnappingForce");
ENGINE_REGISTER(SnappingForceRouter, "KavoPlayset.Sockets.SnappingForceRouter");

void SnappingForce::Describe(Engine::Schema<SnappingForce>& schema) {
    schema.Field("ForceClamp", &SnappingForce::m_ForceClamp);
    schema.Field("Sockets", &SnappingForce::m_Sockets);
}

const std::vector<Engine::Ref<Socket>>& SnappingForce::Sockets() {
    // The flag keeps an empty search result from being searched for again. Sockets that appear
    // below the node after the first call are therefore not picked up.
    if (!m_SocketsFound && m_Sockets.empty())
        for (Socket* socket : GetNode().GetComponentsInChildren<Socket>(true))
            m_Sockets.emplace_back(socket);
    m_SocketsFound = true;
    return m_Sockets;
}

void SnappingForce::OnEnable() {
    m_Subscriptions.clear();
    // The in-children events also report landings higher up the stack, so the handlers receive the
    // socket that took the piece, which need not be the one subscribed to.
    for (const Engine::Ref<Socket>& socket : Sockets()) {
        m_Subscriptions.emplace_back().Subscribe(socket.Get(), &Socket::OnWillAttachInChildren, this,
                                                 &SnappingForce::OnWillAttach);
        m_Subscriptions.emplace_back().Subscribe(socket.Get(), &Socket::OnDidAttachInChildren, this,
                                                 &SnappingForce::OnDidAttach);
    }
}

void SnappingForce::OnDisable() {
    for (SocketSubscription& subscription : m_Subscriptions)
        subscription.Unsubscribe();
    m_Subscriptions.clear();
}

void SnappingForce::OnWillAttach(Socket&, ISocketable& piece) {
    if (Core::Moveable* body = piece.GetMoveable())
        m_AttachedFromPosition = body->Position();
}

void SnappingForce::OnDidAttach(Socket& socket, ISocketable& piece) {
    Core::Moveable* body = piece.GetMoveable();
    Socketable* socketable = piece.GetSocketable();
    if (!body || !socketable)
        return;
    // Socket updates its totals before it raises did-attach, so the mass already includes the new
    // piece and its riders. Mass 3 and a jump of (0, -0.2) give a push of (0, -0.6); a clamp of
    // 0.3 halves it to (0, -0.3).
    Engine::Vector2 push = socket.NestedChildMass() * (body->Position() - m_AttachedFromPosition);
    float length = glm::length(push);
    // Scaling keeps the direction. The division is reached only when the length exceeds a positive
    // clamp, so it never divides by zero.
    if (m_ForceClamp > 0.0f && length > m_ForceClamp)
        push *= m_ForceClamp / length;
    // The push acts where the whole stack is held; a stack held by no socket has nowhere to push.
    Socket* holder = socketable->Root()->GetSocket();
    if (!holder)
        return;
    OnForceAt.Raise(push, holder->Position());
    OnForceAtSocket.Raise(push, *holder);
}

// The router

void SnappingForceRouter::Describe(Engine::Schema<SnappingForceRouter>& schema) {
    schema.Field("SnappingForce", &SnappingForceRouter::m_SnappingForce);
    schema.Field("Target", &SnappingForceRouter::m_Target);
}

Core::IForceable* SnappingForceRouter::Target() const {
    // The target is stored as a plain component, so the cast decides at each push whether it takes
    // forces. An unset or unsuitable target yields nullptr and the push is dropped.
    return dynamic_cast<Core::IForceable*>(m_Target.Get());
}

void SnappingForceRouter::SetSnappingForce(SnappingForce* force) {
    m_SnappingForce = force;
    // OnEnable drops the old subscription before making the new one. While the router is inactive
    // only the reference changes, and the next enable subscribes.
    if (IsActiveAndEnabled())
        OnEnable();
}

void SnappingForceRouter::OnEnable() {
    OnDisable();
    if (SnappingForce* force = m_SnappingForce.Get()) {
        m_Subscribed = force;
        m_Connection = force->OnForceAt.Subscribe(this, &SnappingForceRouter::OnForceAt);
    }
}

void SnappingForceRouter::OnDisable() {
    // Uses the force actually subscribed to, because SetSnappingForce has already overwritten
    // m_SnappingForce by the time this runs.
    if (SnappingForce* force = m_Subscribed.Get())
        force->OnForceAt.Unsubscribe(m_Connection);
    m_Subscribed.Reset();
    m_Connection = {};
}

void SnappingForceRouter::OnForceAt(Engine::Vector2 force, Engine::Vector2) {
    if (Core::IForceable* target = Target())
        target->ApplyForce(force);
}

}  // namespace KavoPlayset::Sockets
