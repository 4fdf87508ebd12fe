/*
 * Holds the settings shared by the 2D colliders and answers geometric queries about a single
 * collider. Enabling and disabling add it to and remove it from the physics world, which keeps its
 * fixtures. Setters store a value and raise the changed mark without touching the solver. Each
 * query therefore calls the world's Sync first and reads the fixtures or casts afterwards; without
 * that order it could see an outdated outline or pose.
 */
#include "platform/physics/collider_2d.h"

#include <box2d/box2d.h>

#include "platform/physics/physics_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(Collider2D, "Engine.Collider2D");

void Collider2D::Describe(Schema<Collider2D>& schema) {
    schema.Field("Offset", &Collider2D::m_Offset);
    schema.Field("IsTrigger", &Collider2D::m_IsTrigger);
    schema.Field("Friction", &Collider2D::m_Friction);
    schema.Field("Bounciness", &Collider2D::m_Bounciness);
}

Collider2D::~Collider2D() {
    if (m_Registered)
        PhysicsWorld::Get().Remove(*this);
}

void Collider2D::OnEnable() {
    PhysicsWorld::Get().Add(*this);
}

void Collider2D::OnDisable() {
    PhysicsWorld::Get().Remove(*this);
}

void Collider2D::SetOffset(Vector2 offset) {
    m_Offset = offset;
    MarkChanged();
}

void Collider2D::SetIsTrigger(bool trigger) {
    m_IsTrigger = trigger;
    MarkChanged();
}

void Collider2D::SetFriction(float friction) {
    m_Friction = friction;
    MarkChanged();
}

void Collider2D::SetBounciness(float bounciness) {
    m_Bounciness = bounciness;
    MarkChanged();
}

Rigidbody2D* Collider2D::AttachedRigidbody() const {
    return m_Attached;
}

Bounds Collider2D::GetBounds() const {
    // Sync updates run-time state, not settings, hence the const_cast in a const query.
    PhysicsWorld::Get().Sync(const_cast<Collider2D&>(*this));
    float depth = GetNode().Position().z;
    if (m_Fixtures.empty())
        return {GetNode().Position(), Vector3(0.0f)};
    // Exact corners rather than the solver's boxes, which carry a skin.
    Vector2 low(INFINITY), high(-INFINITY);
    // Grows the box by a disc around a world point; a plain corner is a disc of radius 0. The
    // infinite start values make the first point set both ends.
    auto add = [&](b2Vec2 point, float radius) {
        low = glm::min(low, Vector2(point.x - radius, point.y - radius));
        high = glm::max(high, Vector2(point.x + radius, point.y + radius));
    };
    for (const b2Fixture* fixture : m_Fixtures) {
        // Shapes are stored in body space, so each point goes through the body's pose before it is
        // added.
        const b2Transform& pose = fixture->GetBody()->GetTransform();
        const b2Shape* shape = fixture->GetShape();
        if (auto* circle = dynamic_cast<const b2CircleShape*>(shape)) {
            // A circle needs only its centre: at (1, 1) with radius 0.5 it spans (0.5, 0.5) to
            // (1.5, 1.5), whatever the rotation.
            add(b2Mul(pose, circle->m_p), circle->m_radius);
        } else if (auto* polygon = dynamic_cast<const b2PolygonShape*>(shape)) {
            for (int32 i = 0; i < polygon->m_count; ++i)
                add(b2Mul(pose, polygon->m_vertices[i]), 0);
        } else if (auto* edge = dynamic_cast<const b2EdgeShape*>(shape)) {
            add(b2Mul(pose, edge->m_vertex1), 0);
            add(b2Mul(pose, edge->m_vertex2), 0);
        }
    }
    // Both ends share the node's z, so the box is flat and its z extent is 0.
    return Bounds::FromMinMax({low, depth}, {high, depth});
}

bool Collider2D::OverlapPoint(Vector2 point) const {
    PhysicsWorld::Get().Sync(const_cast<Collider2D&>(*this));
    for (const b2Fixture* fixture : m_Fixtures)
        if (fixture->TestPoint(b2Vec2(point.x, point.y)))
            return true;
    return false;
}

RaycastHit2D Collider2D::Raycast(Vector2 origin, Vector2 direction, float distance) const {
    PhysicsWorld& world = PhysicsWorld::Get();
    world.Sync(const_cast<Collider2D&>(*this));
    float length = glm::length(direction);
    // A zero direction cannot be normalised, so the result is a default hit.
    if (length <= 0)
        return {};
    // The direction's length does not matter: (0, 2) with distance 3 ends 3 units above the
    // origin. The cap also keeps the end point finite when distance is infinite.
    Vector2 end = origin + direction / length * std::min(distance, Physics2D::MAX_CAST_DISTANCE);
    return world.Cast(origin, end, Physics2D::ALL_LAYERS, this);
}

}  // namespace Engine
