/*
 * Turns finger drags and socket forces into a vehicle's motion. Grab and release events keep a
 * list of the grabbables that drive the vehicle, and once per frame the dragger turns that list
 * into a velocity for the mover and a push for the suspension. Forces reported by the snapping
 * force go to the same two components as they arrive, outside the frame update. The frame itself
 * runs in a fixed order: drag, move, passenger weight, then the spring, so that every step works
 * on what the earlier ones gathered.
 */
#include "playset/pieces/props/vehicles/vehicle_drive.h"

#include <algorithm>

#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/grabbable_util.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/pieces/props/vehicles/vehicle_body.h"
#include "playset/rigs/panning/pan_target_tracker.h"
#include "playset/sockets/detach_behaviour.h"
#include "playset/sockets/snapping_force.h"
#include "playset/sockets/socket.h"
#include "playset/sockets/socketable.h"

namespace KavoPlayset::Spots::Vehicles {

ENGINE_REGISTER(VehicleDragger, "KavoPlayset.Spots.Vehicles.VehicleDragger");
ENGINE_REGISTER(VehicleDriver, "KavoPlayset.Spots.Vehicles.VehicleDriver");

// The dragger

void VehicleDragger::Describe(Engine::Schema<VehicleDragger>& schema) {
    schema.Field("m_Response", &VehicleDragger::m_Response);
    schema.Field("m_PanTargets", &VehicleDragger::m_PanTargets);
}

Core::Grabbable* VehicleDragger::GetGrabbable() {
    return Engine::CachedOnNode(m_Grabbable, GetNode());
}

VehicleMover* VehicleDragger::Mover() {
    return Engine::CachedOnNode(m_Mover, GetNode());
}

VehicleSuspension* VehicleDragger::Suspension() {
    return Engine::CachedInChildren(m_Suspension, GetNode());
}

Panning::PanTargetTracker* VehicleDragger::PanTargetTracker() {
    return Engine::CachedInParent(m_PanTargetTracker, GetNode());
}

// The search runs once, on the first call. A separate flag marks it as done, because an empty list
// is a valid result for a vehicle without seats and must not start the search again.
const std::vector<Engine::Ref<Sockets::DetachOnPluck>>& VehicleDragger::Plucks() {
    if (!m_PlucksFound)
        for (Sockets::DetachOnPluck* pluck : GetNode().GetComponentsInChildren<Sockets::DetachOnPluck>())
            m_Plucks.emplace_back(pluck);
    m_PlucksFound = true;
    return m_Plucks;
}

void VehicleDragger::OnEnable() {
    // The vehicle is driven by fingers alone: its colliders would otherwise push pieces and take touches.
    for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>())
        collider->SetEnabled(false);
    // Dropping earlier subscriptions first keeps a repeated enable from attaching the handlers
    // twice, which would run them twice for one touch.
    Unsubscribe();
    if (Core::Grabbable* grabbable = GetGrabbable()) {
        // The subscribed grabbable is remembered apart from the cached lookup, so that Unsubscribe
        // hands the connections back to the object that issued them.
        m_ListenedGrabbable = grabbable;
        m_GrabConnection = grabbable->OnGrab.Subscribe(this, &VehicleDragger::OnGrab);
        m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &VehicleDragger::OnRelease);
    }
    for (const Engine::Ref<Sockets::DetachOnPluck>& pluck : Plucks()) {
        if (!pluck)
            continue;
        // A seat lives on the heap, so its subscription keeps its address while m_Seats grows.
        auto seat = std::make_unique<Seat>();
        seat->Pluck = pluck;
        seat->Grab = pluck->OnGrab.Subscribe(this, &VehicleDragger::OnGrab);
        seat->Release = pluck->OnRelease.Subscribe(this, &VehicleDragger::OnRelease);
        seat->WillDetach.Subscribe(pluck->GetSocket(), &Sockets::Socket::OnWillDetach, this,
                                   &VehicleDragger::OnPassengerWillLeave);
        m_Seats.push_back(std::move(seat));
    }
}

void VehicleDragger::OnDisable() {
    Unsubscribe();
}

// Works from what was subscribed, not from a new search, and skips grabbables and plucks that are
// already gone. Afterwards both records are empty, so a second call does nothing.
void VehicleDragger::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_ListenedGrabbable.Get()) {
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_ListenedGrabbable.Reset();
    for (const std::unique_ptr<Seat>& seat : m_Seats) {
        if (Sockets::DetachOnPluck* pluck = seat->Pluck.Get()) {
            pluck->OnGrab.Unsubscribe(seat->Grab);
            pluck->OnRelease.Unsubscribe(seat->Release);
        }
        seat->WillDetach.Unsubscribe();
    }
    m_Seats.clear();
}

void VehicleDragger::OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch) {
    // The last finger wins: every other driving finger lets go.
    std::vector<std::pair<Engine::Ref<Core::Grabbable>, Engine::Vector2>> others = m_ActiveGrabbables;
    // Releasing a grabbable can lead back into OnRelease and Forget, which erase from
    // m_ActiveGrabbables. Walking the copy keeps this loop's iterators valid.
    for (const auto& [other, offset] : others)
        if (other && other.Get() != &grabbable && other->IsGrabbed())
            other->Release(other->GetTouch());
    VehicleMover* mover = Mover();
    // The offset keeps the vehicle from jumping to the finger. A touch at x 5 on a vehicle at x 3
    // stores 2, and UpdateDragger then sees 5 - 2 - 3 = 0 until the finger moves.
    Engine::Vector2 offset = grabbable.TouchPosition() - (mover ? mover->Position() : Engine::Vector2{0.0f, 0.0f});
    // An older entry for the same grabbable has to go first, or its pull would be counted twice
    // with two different offsets.
    Forget(grabbable);
    m_ActiveGrabbables.emplace_back(Engine::Ref<Core::Grabbable>(&grabbable), offset);
    // Pan targets are added only while the vehicle's own grabbable is held. Holding a passenger
    // alone drives the vehicle but adds none.
    Core::Grabbable* own = GetGrabbable();
    Panning::PanTargetTracker* tracker = PanTargetTracker();
    if (!own || !own->IsGrabbed() || !tracker)
        return;
    for (const Engine::Ref<Core::Moveable>& target : m_PanTargets)
        if (target)
            tracker->Add(target.Get(), {0.0f, 0.0f});
}

// Ends the drive of one grabbable, whether its finger lifted or the passenger is leaving its seat.
// The pan targets stay for as long as the vehicle's own grabbable is still held.
void VehicleDragger::OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer&) {
    Forget(grabbable);
    Core::Grabbable* own = GetGrabbable();
    Panning::PanTargetTracker* tracker = PanTargetTracker();
    if ((own && own->IsGrabbed()) || !tracker)
        return;
    for (const Engine::Ref<Core::Moveable>& target : m_PanTargets)
        if (target)
            tracker->Remove(target.Get());
}

void VehicleDragger::OnPassengerWillLeave(Sockets::Socket&, Sockets::ISocketable& piece) {
    // A passenger plucked out of its seat stops driving the vehicle.
    auto* grabbable = Core::GrabbableUtil::GetGrabbable(&piece);
    if (grabbable)
        OnRelease(*grabbable, grabbable->GetTouch());
}

// Also clears entries whose grabbable no longer exists, since those can't send a release of their
// own.
void VehicleDragger::Forget(Core::Grabbable& grabbable) {
    std::erase_if(m_ActiveGrabbables,
                  [&grabbable](const auto& entry) { return !entry.first || entry.first.Get() == &grabbable; });
}

void VehicleDragger::UpdateDragger() {
    VehicleMover* mover = Mover();
    if (!IsGrabbed() || !mover)
        return;
    Engine::Vector2 velocity{0.0f, 0.0f};
    // The pull grows with the distance still to cover. With a response of 0.2, an offset of 2, the
    // finger at x 10 and the vehicle at x 3, the velocity is 0.2 * (10 - 2 - 3) = 1.
    for (const auto& [grabbable, offset] : m_ActiveGrabbables)
        if (grabbable)
            velocity += m_Response * (grabbable->TouchPosition() - offset - mover->Position());
    mover->SetVelocity(velocity);
    // Dragging up or down bounces the body.
    if (VehicleSuspension* suspension = Suspension())
        suspension->ApplyForce(velocity);
}

// The driver

void VehicleDriver::Describe(Engine::Schema<VehicleDriver>&) {}

VehicleDragger* VehicleDriver::Dragger() {
    return Engine::CachedOnNode(m_Dragger, GetNode());
}

VehicleMover* VehicleDriver::Mover() {
    return Engine::CachedOnNode(m_Mover, GetNode());
}

VehicleSuspension* VehicleDriver::Suspension() {
    return Engine::CachedInChildren(m_Suspension, GetNode());
}

Sockets::SnappingForce* VehicleDriver::GetSnappingForce() {
    return Engine::CachedInChildren(m_SnappingForce, GetNode());
}

void VehicleDriver::OnEnable() {
    SpotManager::Join(*this);
    Unsubscribe();
    if (Sockets::SnappingForce* force = GetSnappingForce()) {
        m_ListenedForce = force;
        m_ForceConnection = force->OnForceAt.Subscribe(this, &VehicleDriver::OnForceAt);
    }
}

void VehicleDriver::OnDisable() {
    SpotManager::Leave(*this);
    Unsubscribe();
}

void VehicleDriver::Unsubscribe() {
    if (Sockets::SnappingForce* force = m_ListenedForce.Get())
        force->OnForceAt.Unsubscribe(m_ForceConnection);
    m_ListenedForce.Reset();
}

// The point where the force acts is ignored, so a force near one end moves the vehicle just like
// one at its middle. Both components receive the full vector and pick the part they need.
void VehicleDriver::OnForceAt(Engine::Vector2 force, Engine::Vector2) {
    if (VehicleMover* mover = Mover())
        mover->ApplyForce(force);
    if (VehicleSuspension* suspension = Suspension())
        suspension->ApplyForce(force);
}

// The drag comes before the move so that the vehicle follows this frame's finger position; the
// other way round it would trail by a frame.
void VehicleDriver::UpdateDriver() {
    if (VehicleDragger* dragger = Dragger())
        dragger->UpdateDragger();
    VehicleMover* mover = Mover();
    if (mover)
        mover->UpdateMover();
    VehicleSuspension* suspension = Suspension();
    if (!suspension)
        return;
    // The weight of the passengers and of everything stacked on them.
    if (Sockets::SnappingForce* force = GetSnappingForce())
        for (const Engine::Ref<Sockets::Socket>& socket : force->Sockets())
            if (socket)
                suspension->ApplyForce(socket->NestedChildMass() * suspension->Gravity());
    // Must come last, because the suspension gathers forces for this update. A socket carrying a
    // mass of 3 under a gravity setting of 0.5 has by now added (0, -1.5).
    suspension->UpdateSuspension();
}

}  // namespace KavoPlayset::Spots::Vehicles
