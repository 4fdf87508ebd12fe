#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace Engine {
class Node;
}

namespace KavoPlayset::Core {

/// The translational 2D body of everything in a playset that moves. It holds a velocity in world units per frame,
/// kept in the parent node's space; whoever owns the body this frame changes the velocity and then calls
/// ApplyVelocity once. Moveables below another moveable's node are carried along and told by the same events.
class Moveable final : public Engine::Component {
public:
    static void Describe(Engine::Schema<Moveable>& schema);

    /// World x, y of the node; setting moves it by the difference, keeping z.
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);
    /// Position within the parent node.
    Engine::Vector2 LocalPosition() const;
    void SetLocalPosition(Engine::Vector2 position);
    /// World velocity, units per frame: the local velocity carried through the parent node.
    Engine::Vector2 Velocity() const;
    void SetVelocity(Engine::Vector2 velocity);
    /// The stored velocity, in the parent node's space.
    Engine::Vector2 LocalVelocity() const { return m_LocalVelocity; }
    void SetLocalVelocity(Engine::Vector2 velocity);

    Engine::Node& Transform() const { return GetNode(); }
    /// The node's parent as of the last refresh.
    Engine::Node* Parent() const { return m_Parent.Get(); }
    /// The nearest moveable on the parent node or above, as of the last refresh.
    Moveable* MoveableParent() const { return m_MoveableParent.Get(); }
    /// The enabled moveables whose MoveableParent is this one.
    const std::vector<Engine::Ref<Moveable>>& MoveableChildren() const { return m_MoveableChildren; }

    /// One frame of motion: the local position grows by the local velocity.
    void ApplyVelocity();
    /// Re-parents the node, keeping its world position, and tells this body and all below it.
    void SetParent(Engine::Node* parent);

    /// A direction from the parent node's space to world space (rotation and scale, no translation).
    Engine::Vector2 TransformVector(Engine::Vector2 vector) const;
    Engine::Vector2 InverseTransformVector(Engine::Vector2 vector) const;

    /// Raises the acceleration event on a body and all below it without changing a velocity; rig parts react.
    static void TriggerAccelerationEvent(Moveable* moveable, Engine::Vector2 acceleration);

    /// (moveable, world displacement)
    Engine::Event<Moveable&, Engine::Vector2> OnDidMove;
    /// (moveable, world change of velocity)
    Engine::Event<Moveable&, Engine::Vector2> OnDidAccelerate;
    /// (moveable, the moveable whose re-parenting started the notification)
    Engine::Event<Moveable&, Moveable&> OnDidMoveInHierarchy;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// The two steps through which every setter goes, both in world space.
    void Move(Engine::Vector2 delta);
    void Accelerate(Engine::Vector2 delta);
    void NotifyMove(Engine::Vector2 delta);
    void NotifyAcceleration(Engine::Vector2 delta);
    void NotifyMoveInHierarchy(Moveable& moveRoot);

    void RefreshParent();
    void LeaveMoveableParent();
    void AddMoveableChild(Moveable& child);
    void RemoveMoveableChild(Moveable& child);

    Engine::Vector2 m_LocalVelocity{0.0f};  // units per frame, parent space; not stored: bodies start at rest
    Engine::Ref<Engine::Node> m_Parent;
    Engine::Ref<Moveable> m_MoveableParent;
    std::vector<Engine::Ref<Moveable>> m_MoveableChildren;  // kept in joining order
};

}  // namespace KavoPlayset::Core
