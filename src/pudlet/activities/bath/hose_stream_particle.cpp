/*
 * Carries one stream drop from leaving the pool to its return. OnDepool gives it a fresh size and
 * a downward speed; each update then moves it, checks the floor, grows it and tests the collider.
 * The owner's actions are called at the floor and on a hit, and IsDepooled keeps a drop that has
 * already ended from being returned or reported again. Speeds are per frame, with no scaling by
 * elapsed time.
 */
#include "pudlet/activities/bath/hose_stream_particle.h"

#include "foundation/math/math_util.h"
#include "platform/device/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseStreamParticle, "Pudlet.Bath.HoseStreamParticle");

void HoseStreamParticle::Describe(Engine::Schema<HoseStreamParticle>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Scale", &HoseStreamParticle::Scale);
    schema.Field("ScaleDeviation", &HoseStreamParticle::ScaleDeviation);
    schema.Field("GrowthRate", &HoseStreamParticle::GrowthRate);
    schema.Field("StartSpeed", &HoseStreamParticle::StartSpeed);
    schema.Field("Gravity", &HoseStreamParticle::Gravity);
    schema.Field("Floor", &HoseStreamParticle::Floor);
}

Engine::MeshRenderer* HoseStreamParticle::MeshFilter() {
    return Engine::CachedOnNode(m_MeshFilter, GetNode());
}

float HoseStreamParticle::MeshExtentX() {
    Engine::MeshRenderer* renderer = MeshFilter();
    const Engine::Mesh* mesh = renderer ? renderer->GetMesh().get() : nullptr;
    float extent = mesh ? mesh->GetBounds().Extents.x : 0.0f;
    // Falls back to 1 for a missing or flat mesh, because SetRadius divides by this.
    return extent > 0 ? extent : 1.0f;
}

void HoseStreamParticle::SetRadius(float radius) {
    m_Radius = radius;
    // The extent is half the mesh's width, so a radius of 0.2 on an extent of 0.5 gives a scale of
    // 0.4.
    float scale = radius / MeshExtentX();
    GetNode().SetLocalScale({scale, scale, 0});
}

Engine::Vector2 HoseStreamParticle::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void HoseStreamParticle::SetPosition(Engine::Vector2 position) {
    GetNode().SetPosition({position.x, position.y, GetNode().Position().z});
}

void HoseStreamParticle::OnDepool(KavoUtils::IComponentPool* pool) {
    Pool = pool;
    IsDepooled = true;
    float sign = KavoUtils::MathUtil::RandomSign();
    // SetRadius divides by the extent again, so Scale is in effect the node's scale. Scale 1 with
    // a deviation of 0.2 and a draw of -0.5 gives 0.9.
    SetRadius(Scale * (1 + sign * ScaleDeviation * Engine::Random::Value()) * MeshExtentX());
    Velocity = {0, -StartSpeed};  // straight down, whatever the nozzle's angle
}

void HoseStreamParticle::OnRepool(KavoUtils::IComponentPool*) {
    IsDepooled = false;
}

void HoseStreamParticle::Repool() {
    // Makes a second call do nothing, so the floor check and a collide action can both ask for the
    // return.
    if (!IsDepooled)
        return;
    if (KavoUtils::IComponentPool* pool = Pool.Get())
        pool->Repool(this);
    // Also ends a drop that has no pool to go to.
    IsDepooled = false;
}

void HoseStreamParticle::OnUpdate() {
    // Moving first lets the collision test use this frame's position.
    UpdatePosition();
    UpdateRadius();
    DetectCollision();
}

void HoseStreamParticle::UpdatePosition() {
    // Gravity is added before the move, so this frame's pull already counts in it.
    ApplyGravity();
    ApplyVelocity();
    CheckFloor();
}

void HoseStreamParticle::ApplyGravity() {
    Velocity.y -= Gravity;
}

void HoseStreamParticle::ApplyVelocity() {
    SetPosition(Position() + Velocity);
}

void HoseStreamParticle::CheckFloor() {
    // A drop exactly on the floor line is still falling; only one below it ends.
    if (Position().y >= Floor)
        return;
    // Called before the return to the pool, so that the action can still read where the drop is
    // and how fast it falls.
    if (FloorAction)
        FloorAction(*this);
    Repool();
}

void HoseStreamParticle::UpdateRadius() {
    // Growth compounds: at a rate of 1.1 a radius of 1 becomes 1.1, then 1.21. A rate of 1 keeps
    // the size.
    SetRadius(m_Radius * GrowthRate);
}

void HoseStreamParticle::DetectCollision() {
    // A drop that ended at the floor this frame reports no hit as well.
    if (!IsDepooled)
        return;
    Engine::Collider2D* collider = Collider.Get();
    if (!collider || !collider->IsActiveAndEnabled())
        return;
    Engine::Vector2 point = Position();
    // The bounds stand at the collider's own depth: only their x and y matter here.
    Engine::Bounds bounds = collider->GetBounds();
    Engine::Vector3 min = bounds.Min();
    Engine::Vector3 max = bounds.Max();
    // The box test, edges included, rules out far drops before the collider's own shape is asked.
    // A point in a corner of the box can still miss the shape.
    bool inside = point.x >= min.x && point.x <= max.x && point.y >= min.y && point.y <= max.y;
    if (!inside || !collider->OverlapPoint(point))
        return;
    // Comes last because the action may send this drop back to the pool, as the stream
    // controller's does.
    if (CollideAction)
        CollideAction(*this, *collider);
}

}  // namespace Pudlet::Bath
