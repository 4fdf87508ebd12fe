#pragma once

#include <memory>
#include <utility>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/grabbable.h"
#include "playset/pieces/spots/spot_manager.h"
#include "playset/sockets/socket_subscription.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Panning {
class PanTargetTracker;
}

namespace KavoPlayset::Sockets {
class DetachOnPluck;
class SnappingForce;
}  // namespace KavoPlayset::Sockets

namespace KavoPlayset::Spots::Vehicles {

class VehicleMover;
class VehicleSuspension;

/// The fingers that drive a vehicle: one on the vehicle itself or on a passenger in a seat, the last one winning.
class VehicleDragger final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VehicleDragger>& schema);

    /// One frame of finger drive, while grabbed.
    void UpdateDragger();

    bool IsGrabbed() const { return !m_ActiveGrabbables.empty(); }
    Core::Grabbable* GetGrabbable();
    VehicleMover* Mover();
    VehicleSuspension* Suspension();
    Panning::PanTargetTracker* PanTargetTracker();
    const std::vector<Engine::Ref<Sockets::DetachOnPluck>>& Plucks();

    void SetResponse(float response) { m_Response = response; }
    void AddPanTarget(Core::Moveable* target) { m_PanTargets.emplace_back(target); }

private:
    struct Seat {
        Engine::Ref<Sockets::DetachOnPluck> Pluck;
        Engine::Connection Grab;
        Engine::Connection Release;
        Sockets::SocketSubscription WillDetach;
    };

    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnPassengerWillLeave(Sockets::Socket& socket, Sockets::ISocketable& piece);
    void Forget(Core::Grabbable& grabbable);

    float m_Response = 0.0f;  // fraction of the finger's distance turned into velocity per frame
    std::vector<Engine::Ref<Core::Moveable>> m_PanTargets;

    // The grabbables that drive the vehicle, each with the offset from the vehicle to the finger at the grab.
    std::vector<std::pair<Engine::Ref<Core::Grabbable>, Engine::Vector2>> m_ActiveGrabbables;
    Engine::Ref<Core::Grabbable> m_Grabbable;
    Engine::Ref<VehicleMover> m_Mover;
    Engine::Ref<VehicleSuspension> m_Suspension;
    std::vector<Engine::Ref<Sockets::DetachOnPluck>> m_Plucks;
    bool m_PlucksFound = false;
    Engine::Ref<Panning::PanTargetTracker> m_PanTargetTracker;
    Engine::Ref<Core::Grabbable> m_ListenedGrabbable;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
    std::vector<std::unique_ptr<Seat>> m_Seats;
};

/// Runs a vehicle's frame: the fingers, the travel, the passengers' weight, then the suspension.
class VehicleDriver final : public Engine::Component, public ISpotDriver {
public:
    static void Describe(Engine::Schema<VehicleDriver>& schema);

    int DriverPriority() const override { return 0; }
    void UpdateDriver() override;

    VehicleDragger* Dragger();
    VehicleMover* Mover();
    VehicleSuspension* Suspension();
    Sockets::SnappingForce* GetSnappingForce();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnForceAt(Engine::Vector2 force, Engine::Vector2 point);

    Engine::Ref<VehicleDragger> m_Dragger;
    Engine::Ref<VehicleMover> m_Mover;
    Engine::Ref<VehicleSuspension> m_Suspension;
    Engine::Ref<Sockets::SnappingForce> m_SnappingForce;
    Engine::Ref<Sockets::SnappingForce> m_ListenedForce;
    Engine::Connection m_ForceConnection;
};

}  // namespace KavoPlayset::Spots::Vehicles
