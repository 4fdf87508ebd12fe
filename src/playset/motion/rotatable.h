#pragma once

#include <optional>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {

/// A body that turns about its node's origin, with an arm to an end point. Its angular velocity is in radians
/// per frame, always wrapped into (-pi, pi]; whoever owns it steps it once a frame.
class Rotatable final : public Engine::Component, public IForceable, public ITorqueable, public IMass {
public:
    static constexpr float MIN_MASS = 0.1f;

    static void Describe(Engine::Schema<Rotatable>& schema);

    /// The node's local angle about z, degrees in (-180, 180]; setting keeps the other two angles.
    float Degrees() const;
    void SetDegrees(float degrees);
    float Radians() const;
    void SetRadians(float radians);
    /// The same for the world angle.
    float GlobalDegrees() const;
    void SetGlobalDegrees(float degrees);
    /// The turn by Degrees about z; setting sets the node's world rotation without an event.
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& rotation);

    float AngularVelocity() const { return m_AngularVelocity; }
    void SetAngularVelocity(float radiansPerFrame);
    float Mass() const override { return m_Mass; }
    void SetMass(float mass);
    /// World x, y of the pivot.
    Engine::Vector2 Position() const;
    Engine::Node& Transform() const { return GetNode(); }

    /// The arm's end in the node's own space.
    Engine::Vector2 LocalEndPoint() const { return m_LocalEndPoint; }
    void SetLocalEndPoint(Engine::Vector2 endPoint);
    Engine::Vector2 LocalRadialVector() const { return m_LocalEndPoint; }
    /// The arm in world space.
    Engine::Vector2 RadialVector() const;
    float LocalLength() const;
    void SetLocalLength(float length);
    float Length() const;
    void SetLength(float length);
    /// World velocity of the arm's end.
    Engine::Vector2 LinearVelocity() const;
    void SetLinearVelocity(Engine::Vector2 velocity);

    static Engine::Vector2 CalculateTangentVector(Engine::Vector2 radial);
    static Engine::Vector2 CalculateLinearVelocity(Engine::Vector2 radial, float angularVelocity);
    static float CalculateAngularVelocity(Engine::Vector2 radial, Engine::Vector2 linearVelocity);

    /// Only the part of the force along the arm's tangent turns it.
    void ApplyForce(Engine::Vector2 force) override;
    void ApplyTorque(float torque) override;
    /// One frame of rotation.
    void ApplyVelocity();

    Engine::Event<Rotatable&> OnDidRotate;

private:
    void Reset() override;
    /// Stored masses keep to the same floor as set ones.
    void OnLoaded() override;
    Engine::Vector2 LocalRadialAxis();

    float m_Mass = 1.0f;                               // 0.1..100
    Engine::Vector2 m_LocalEndPoint{0.0f, 1.0f};       // node space; the pivot is the origin
    Engine::Color m_GizmoColor{1.0f};                  // editor aid
    float m_GizmoSize = 0.2f;                          // editor aid, 0..1
    float m_AngularVelocity = 0;                       // radians per frame; not stored
    std::optional<Engine::Vector2> m_LocalRadialAxis;  // unit end point, cleared when the end point changes
};

}  // namespace KavoPlayset::Core
