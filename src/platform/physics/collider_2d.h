#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"

class b2Body;
class b2Fixture;

namespace Engine {

class Rigidbody2D;
struct RaycastHit2D;
template <class T>
class Schema;

/// A piece of a collider's outline in its node's space, before scale and offset are applied.
struct Shape2D {
    enum class Kind { Circle, Polygon, Chain };
    Kind Type = Kind::Polygon;
    std::vector<Vector2> Points;  // the circle's centre; the polygon's corners; the chain's points
    float Radius = 0;
};

/// Base of the 2D colliders: an outline on a node, solid or a trigger, part of the nearest body above it or,
/// with none, fixed where its node is.
class Collider2D : public Component {
public:
    static void Describe(Schema<Collider2D>& schema);

    ~Collider2D() override;

    Vector2 Offset() const { return m_Offset; }
    void SetOffset(Vector2 offset);
    bool IsTrigger() const { return m_IsTrigger; }
    void SetIsTrigger(bool trigger);
    float Friction() const { return m_Friction; }
    void SetFriction(float friction);
    float Bounciness() const { return m_Bounciness; }
    void SetBounciness(float bounciness);

    /// The body this collider is part of, or nullptr when it stands alone.
    Rigidbody2D* AttachedRigidbody() const;
    /// The world box around the outline, as the node is now; zero-size while disabled.
    Bounds GetBounds() const;
    /// Whether a world point lies inside, as the node is now.
    bool OverlapPoint(Vector2 point) const;
    /// The nearest hit of a ray against this collider alone.
    RaycastHit2D Raycast(Vector2 origin, Vector2 direction, float distance) const;

protected:
    Collider2D() = default;
    /// The outline in node space (offset already added); scale, rotation and position are applied after.
    virtual std::vector<Shape2D> Shapes() const = 0;
    /// The outline changed: rebuilt before the next query or step.
    void MarkChanged() { m_Changed = true; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;

    Vector2 m_Offset{0.0f};
    bool m_IsTrigger = false;
    float m_Friction = 0.4f;
    float m_Bounciness = 0;

    // Run-time state, kept by the physics world.
    Rigidbody2D* m_Attached = nullptr;
    b2Body* m_OwnBody = nullptr;  // a fixed body of its own when no body is above
    std::vector<b2Fixture*> m_Fixtures;
    Matrix4 m_BuiltFrame{1.0f};  // node space to body space, as last built
    uint32_t m_SeenVersion = UINT32_MAX;
    uint32_t m_SeenAttachEpoch = 0;
    int m_FilteredLayer = 0;  // the node's layer when the solver last filtered this collider's contacts
    bool m_Changed = true;
    bool m_ReportedRefusal = false;  // a shape of it was refused and logged
    bool m_Registered = false;
};

}  // namespace Engine
