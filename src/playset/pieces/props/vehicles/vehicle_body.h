#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Core {
class Moveable;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Spots::Vehicles {

class VehiclePipeSocketAnchor;

/// A vehicle's travel along the ground between two bounds, slowing as it nears one; its wheels roll with it.
class VehicleMover final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VehicleMover>& schema);

    /// Velocity += force / mass, bounded.
    void ApplyForce(Engine::Vector2 force);
    /// One frame: friction, the move, then the wheels.
    void UpdateMover();

    Core::Moveable* GetMoveable();
    Engine::Vector2 Position();
    Engine::Vector2 Velocity();
    /// Keeps only the horizontal part, limited to a fifth of the room left towards the bound it heads for.
    void SetVelocity(Engine::Vector2 velocity);
    const std::vector<Engine::Ref<Core::Rotatable>>& Wheels() const { return m_Wheels; }

    void SetMass(float mass) { m_Mass = mass; }
    void SetFriction(float friction) { m_Friction = friction; }
    void SetBounds(float left, float right) {
        m_LeftBound = left;
        m_RightBound = right;
    }
    void AddWheel(Core::Rotatable* wheel) { m_Wheels.emplace_back(wheel); }

private:
    float m_Mass = 0.0f;      // must be set above 0
    float m_Friction = 0.0f;  // fraction of the speed lost per frame
    std::vector<Engine::Ref<Core::Rotatable>> m_Wheels;
    float m_LeftBound = 0.0f;  // local x, -150 to 0
    float m_RightBound = 0.0f;
    Engine::Color m_GizmoColor{0.0f, 0.0f, 0.0f, 1.0f};

    Engine::Ref<Core::Moveable> m_Moveable;
};

/// The springy suspension of a vehicle's body: sags under its passengers, bounces on landings and drags, and takes
/// a kick from a part that bounces on it.
class VehicleSuspension final : public Engine::Component {
public:
    static void Describe(Engine::Schema<VehicleSuspension>& schema);

    /// Gathers the vertical part of a force for this frame's update.
    void ApplyForce(Engine::Vector2 force);
    /// One frame of the body's spring, within its limits.
    void UpdateSuspension();

    Core::Moveable* Body();
    Engine::Vector2 Gravity() const { return {0.0f, -m_Gravity}; }
    Engine::Vector2 ExternalForce() const { return m_ExternalForce; }

    void SetLimits(float lower, float upper) {
        m_LowerLimit = lower;
        m_UpperLimit = upper;
    }
    void SetSpring(float mass, float stiffness, float damping) {
        m_Mass = mass;
        m_Stiffness = stiffness;
        m_Damping = damping;
    }
    void SetGravity(float gravity) { m_Gravity = gravity; }
    void SetRecoil(VehiclePipeSocketAnchor* anchor, float recoil);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnPipeLanded(VehiclePipeSocketAnchor& anchor);

    float m_UpperLimit = 0.0f;  // local y, 0 to 1
    float m_LowerLimit = 0.0f;  // local y, -1 to 0
    float m_Mass = 0.0f;        // must be set above 0
    float m_Stiffness = 0.0f;   // pull towards local (0, 0) per unit of distance
    float m_Damping = 0.0f;     // fraction of the speed lost per frame
    float m_Gravity = 0.0f;     // passenger weight per unit of passenger mass
    Engine::Ref<VehiclePipeSocketAnchor> m_PipeAnchor;
    float m_Recoil = 0.0f;  // kick per unit of the bouncing part's speed

    Engine::Ref<Core::Moveable> m_Body;
    Engine::Vector2 m_ExternalForce{0.0f};
    Engine::Ref<VehiclePipeSocketAnchor> m_ListenedAnchor;
    Engine::Connection m_AnchorConnection;
};

}  // namespace KavoPlayset::Spots::Vehicles
