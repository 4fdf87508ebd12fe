/*
 * Drives a vehicle along x between two bounds and lets its body bob on a spring. In VehicleMover,
 * forces and friction go through SetVelocity, which limits the speed by the room left, and
 * UpdateMover then moves the vehicle and turns its wheels to suit. VehicleSuspension gathers
 * forces, among them the recoil of a pipe part whose anchor is applied, and spends them in the
 * next UpdateSuspension. Neither update uses a time step: one call is one step.
 */
#include "playset/pieces/props/vehicles/vehicle_body.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/pieces/props/vehicles/vehicle_pipe.h"

namespace KavoPlayset::Spots::Vehicles {

ENGINE_REGISTER(VehicleMover, "KavoPlayset.Spots.Vehicles.VehicleMover");
ENGINE_REGISTER(VehicleSuspension, "KavoPlayset.Spots.Vehicles.VehicleSuspension");

namespace {

// Each frame the vehicle may cover at most this fraction of the room left towards the bound it heads for, so it
// slows as it nears the bound and never passes it.
constexpr float BOUND_APPROACH = 0.2f;

}  // namespace

// The mover

void VehicleMover::Describe(Engine::Schema<VehicleMover>& schema) {
    schema.Field("m_Mass", &VehicleMover::m_Mass);
    schema.Field("m_Friction", &VehicleMover::m_Friction);
    schema.Field("m_Wheels", &VehicleMover::m_Wheels);
    schema.Field("m_LeftBound", &VehicleMover::m_LeftBound);
    schema.Field("m_RightBound", &VehicleMover::m_RightBound);
    schema.Field("m_GizmoColor", &VehicleMover::m_GizmoColor);
}

Core::Moveable* VehicleMover::GetMoveable() {
    return Engine::CachedOnNode(m_Moveable, GetNode());
}

Engine::Vector2 VehicleMover::Position() {
    Core::Moveable* moveable = GetMoveable();
    return moveable ? moveable->Position() : Engine::Vector2{0.0f, 0.0f};
}

Engine::Vector2 VehicleMover::Velocity() {
    Core::Moveable* moveable = GetMoveable();
    return moveable ? moveable->Velocity() : Engine::Vector2{0.0f, 0.0f};
}

void VehicleMover::SetVelocity(Engine::Vector2 velocity) {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    float x = moveable->LocalPosition().x;
    // Room is measured only in the direction of travel, so a vehicle at or past a bound is stopped
    // going outwards but can still come back. The floor of 0 also keeps limit from turning
    // negative, which std::clamp does not allow.
    float room = velocity.x < 0.0f ? std::max(0.0f, x - m_LeftBound) : std::max(0.0f, m_RightBound - x);
    float limit = BOUND_APPROACH * room;
    // At x 5 with the right bound at 10, the room is 5 and the limit 1, so a velocity of 3 becomes
    // 1. Vertical speed is dropped.
    moveable->SetVelocity({std::clamp(velocity.x, -limit, limit), 0.0f});
}

void VehicleMover::ApplyForce(Engine::Vector2 force) {
    // A force acts as a single push: 6 on a mass of 3 adds 2 to the velocity, still subject to the
    // bounds. The mass must not be 0.
    SetVelocity(Velocity() + force / m_Mass);
}

void VehicleMover::UpdateMover() {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    // Goes through SetVelocity even when friction is 0, because the limit has to shrink with the
    // room after each move.
    SetVelocity(Velocity() * (1.0f - m_Friction));
    moveable->ApplyVelocity();
    // Rolling without slipping: a wheel's rim moves with the ground, clockwise while the vehicle moves right.
    float speed = moveable->Velocity().x;
    for (const Engine::Ref<Core::Rotatable>& wheel : m_Wheels) {
        if (!wheel || wheel->Length() == 0.0f)
            continue;
        // A speed of 2 on a wheel of Length 0.5 gives -4; a zero Length was skipped above to avoid
        // dividing by it.
        wheel->SetAngularVelocity(-speed / wheel->Length());
        wheel->ApplyVelocity();
    }
}

// The suspension

void VehicleSuspension::Describe(Engine::Schema<VehicleSuspension>& schema) {
    schema.Field("m_UpperLimit", &VehicleSuspension::m_UpperLimit);
    schema.Field("m_LowerLimit", &VehicleSuspension::m_LowerLimit);
    schema.Field("m_Mass", &VehicleSuspension::m_Mass);
    schema.Field("m_Stiffness", &VehicleSuspension::m_Stiffness);
    schema.Field("m_Damping", &VehicleSuspension::m_Damping);
    schema.Field("m_Gravity", &VehicleSuspension::m_Gravity);
    schema.Field("m_PipeAnchor", &VehicleSuspension::m_PipeAnchor);
    schema.Field("m_Recoil", &VehicleSuspension::m_Recoil);
}

Core::Moveable* VehicleSuspension::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

void VehicleSuspension::SetRecoil(VehiclePipeSocketAnchor* anchor, float recoil) {
    m_PipeAnchor = anchor;
    m_Recoil = recoil;
    // Moves the subscription to the new anchor; an inactive component connects at its next
    // OnEnable.
    if (IsActiveAndEnabled())
        OnEnable();
}

void VehicleSuspension::OnEnable() {
    Unsubscribe();
    VehiclePipeSocketAnchor* anchor = m_PipeAnchor.Get();
    if (!anchor)
        return;
    m_ListenedAnchor = anchor;
    m_AnchorConnection = anchor->OnDidApplyAnchor.Subscribe(this, &VehicleSuspension::OnPipeLanded);
}

void VehicleSuspension::OnDisable() {
    Unsubscribe();
}

void VehicleSuspension::Unsubscribe() {
    // Uses the anchor that was subscribed to, not m_PipeAnchor, which SetRecoil has already
    // replaced by now.
    if (VehiclePipeSocketAnchor* anchor = m_ListenedAnchor.Get())
        anchor->OnDidApplyAnchor.Unsubscribe(m_AnchorConnection);
    m_ListenedAnchor.Reset();
}

void VehicleSuspension::OnPipeLanded(VehiclePipeSocketAnchor& anchor) {
    // The part's velocity is scaled by -m_Recoil: a recoil of 0.5 and a vertical velocity of 4
    // give a force of -2.
    if (Core::Moveable* part = anchor.GetMoveable())
        ApplyForce(-m_Recoil * part->Velocity());
}

void VehicleSuspension::ApplyForce(Engine::Vector2 force) {
    // Forces add up until the next update, and only their vertical part counts.
    m_ExternalForce += Engine::Vector2{0.0f, force.y};
}

void VehicleSuspension::UpdateSuspension() {
    Core::Moveable* body = Body();
    if (!body)
        return;
    Engine::Vector2 local = body->LocalPosition();
    Engine::Vector2 velocity = (1.0f - m_Damping) * body->LocalVelocity();
    // The spring pulls towards local position 0. With no speed or outside force, y 2, stiffness
    // 0.5 and mass 1 give a velocity of -1, so y becomes 1.
    velocity += (m_ExternalForce - m_Stiffness * local) / m_Mass;
    Engine::Vector2 next = local + velocity;
    // Should the limits cross, the upper one wins.
    next.y = std::min(std::max(next.y, m_LowerLimit), m_UpperLimit);
    // The velocity is taken from the limited move, so speed beyond a limit is not stored up: from
    // y 0.9 towards 1.3 with an upper limit of 1, it is 0.1.
    body->SetLocalVelocity(next - local);
    body->ApplyVelocity();
    // Cleared so that a force acts for one step only.
    m_ExternalForce = {0.0f, 0.0f};
}

}  // namespace KavoPlayset::Spots::Vehicles
