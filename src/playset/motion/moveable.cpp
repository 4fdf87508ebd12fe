/*
 * Keeps a body's position in its node and its velocity in the parent node's space. Setters reduce
 * their change to a world delta and hand it to Move or Accelerate, which apply it and then notify
 * this body and the moveables below it. The notifications change no child's state, since the node
 * tree already carries the children. Each body enters and leaves its parent's child list itself
 * when it is enabled, disabled or re-parented.
 */
#include "playset/motion/moveable.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "playset/motion/vector_equality.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Moveable, "KavoPlayset.Core.Moveable");

void Moveable::Describe(Engine::Schema<Moveable>& schema) {
    // Nothing is stored: a body starts at rest where its node stands.
    (void)schema;
}

// Positions and velocities

Engine::Vector2 Moveable::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void Moveable::SetPosition(Engine::Vector2 position) {
    Move(position - Position());
}

Engine::Vector2 Moveable::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void Moveable::SetLocalPosition(Engine::Vector2 position) {
    // Move takes world deltas, so the local difference is converted first: under a parent scaled
    // by 2, a local step of 1 is a world move of 2.
    Move(TransformVector(position - LocalPosition()));
}

Engine::Vector2 Moveable::Velocity() const {
    return TransformVector(m_LocalVelocity);
}

void Moveable::SetVelocity(Engine::Vector2 velocity) {
    Accelerate(velocity - Velocity());
}

void Moveable::SetLocalVelocity(Engine::Vector2 velocity) {
    Accelerate(TransformVector(velocity - m_LocalVelocity));
}

// Goes through the setter so that the step raises OnDidMove with its world displacement.
void Moveable::ApplyVelocity() {
    SetLocalPosition(LocalPosition() + m_LocalVelocity);
}

// Uses the parent rather than the node itself, because the node's own rotation and scale do not
// affect where it stands. For a root node, local and world space are the same.
Engine::Vector2 Moveable::TransformVector(Engine::Vector2 vector) const {
    const Engine::Node* parent = GetNode().Parent();
    return parent ? Engine::Vector2(parent->TransformVector(Engine::Vector3(vector, 0.0f))) : vector;
}

Engine::Vector2 Moveable::InverseTransformVector(Engine::Vector2 vector) const {
    const Engine::Node* parent = GetNode().Parent();
    return parent ? Engine::Vector2(parent->InverseTransformVector(Engine::Vector3(vector, 0.0f))) : vector;
}

// The two steps

void Moveable::Move(Engine::Vector2 delta) {
    Engine::Node& node = GetNode();
    node.SetPosition(node.Position() + Engine::Vector3(delta, 0.0f));
    // The delta is applied even when this test rejects it; only the event is skipped.
    if (IsNonZero(delta))
        NotifyMove(delta);
}

void Moveable::Accelerate(Engine::Vector2 delta) {
    // The stored velocity is in parent space, while listeners get the delta in world space.
    m_LocalVelocity += InverseTransformVector(delta);
    if (IsNonZero(delta))
        NotifyAcceleration(delta);
}

// Notifications run over a copy of the children: a handler may re-parent or disable a body.

void Moveable::NotifyMove(Engine::Vector2 delta) {
    // Own listeners hear first, then the children in joining order. They get the same delta,
    // because a translation carries everything below by the same world distance.
    OnDidMove(*this, delta);
    std::vector<Engine::Ref<Moveable>> children = m_MoveableChildren;
    for (const Engine::Ref<Moveable>& child : children)
        if (Moveable* alive = child.Get())
            alive->NotifyMove(delta);
}

void Moveable::NotifyAcceleration(Engine::Vector2 delta) {
    OnDidAccelerate(*this, delta);
    std::vector<Engine::Ref<Moveable>> children = m_MoveableChildren;
    for (const Engine::Ref<Moveable>& child : children)
        if (Moveable* alive = child.Get())
            alive->NotifyAcceleration(delta);
}

void Moveable::NotifyMoveInHierarchy(Moveable& moveRoot) {
    OnDidMoveInHierarchy(*this, moveRoot);
    std::vector<Engine::Ref<Moveable>> children = m_MoveableChildren;
    for (const Engine::Ref<Moveable>& child : children)
        if (Moveable* alive = child.Get())
            alive->NotifyMoveInHierarchy(moveRoot);
}

void Moveable::TriggerAccelerationEvent(Moveable* moveable, Engine::Vector2 acceleration) {
    // Unlike Accelerate, this does not filter out a zero acceleration.
    if (moveable)
        moveable->NotifyAcceleration(acceleration);
}

// The moveable hierarchy

void Moveable::OnEnable() {
    RefreshParent();
}

void Moveable::OnDisable() {
    // Stops events from above reaching this body; its own children stay listed.
    LeaveMoveableParent();
}

void Moveable::SetParent(Engine::Node* parent) {
    if (parent == m_Parent.Get())
        return;
    GetNode().SetParent(parent, true);
    // Refreshed before the notification, so handlers already see the new parents.
    RefreshParent();
    NotifyMoveInHierarchy(*this);
}

void Moveable::RefreshParent() {
    Engine::Node* parent = GetNode().Parent();
    m_Parent = parent;
    // The search starts at the parent node, so a body never finds itself.
    Moveable* moveableParent = parent ? parent->GetComponentInParent<Moveable>(true) : nullptr;
    // When both are null this does not return, and the code below clears a reference whose
    // moveable is gone.
    if (moveableParent == m_MoveableParent.Get() && m_MoveableParent)
        return;
    LeaveMoveableParent();
    m_MoveableParent = moveableParent;
    if (moveableParent)
        moveableParent->AddMoveableChild(*this);
}

void Moveable::LeaveMoveableParent() {
    if (Moveable* previous = m_MoveableParent.Get())
        previous->RemoveMoveableChild(*this);
    m_MoveableParent.Reset();
}

void Moveable::AddMoveableChild(Moveable& child) {
    Engine::Ref<Moveable> ref(child);
    // A duplicate entry would deliver each passed-down event twice.
    if (std::find(m_MoveableChildren.begin(), m_MoveableChildren.end(), ref) == m_MoveableChildren.end())
        m_MoveableChildren.push_back(ref);
}

void Moveable::RemoveMoveableChild(Moveable& child) {
    std::erase(m_MoveableChildren, Engine::Ref<Moveable>(child));
}

}  // namespace KavoPlayset::Core
