#pragma once

#include <cstdint>
#include <optional>

#include "platform/math/types.h"
#include "platform/scene/component.h"

class b2Body;

namespace Engine {

template <class T>
class Schema;

enum class RigidbodyType2D { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

/// Puts its node under the 2D simulation: dynamic bodies fall and collide, kinematic ones move by their
/// velocity, static ones stay. Writing the node's transform teleports the body.
class Rigidbody2D final : public Component {
public:
    static void Describe(Schema<Rigidbody2D>& schema);

    ~Rigidbody2D() override;

    RigidbodyType2D BodyType() const { return m_BodyType; }
    void SetBodyType(RigidbodyType2D type);
    /// A body that is not simulated takes no part in steps, contacts or queries.
    bool Simulated() const { return m_Simulated; }
    void SetSimulated(bool simulated);
    /// Mass in mass units; with auto mass it comes from the colliders' areas instead.
    float Mass() const;
    void SetMass(float mass);
    bool UseAutoMass() const { return m_UseAutoMass; }
    void SetUseAutoMass(bool automatic);
    float GravityScale() const { return m_GravityScale; }
    void SetGravityScale(float scale);
    /// Velocity lost per second, as a fraction.
    float LinearDrag() const { return m_LinearDrag; }
    void SetLinearDrag(float drag);
    float AngularDrag() const { return m_AngularDrag; }
    void SetAngularDrag(float drag);
    bool FreezeRotation() const { return m_FreezeRotation; }
    void SetFreezeRotation(bool freeze);

    /// World units per second.
    Vector2 Velocity() const;
    void SetVelocity(Vector2 velocity);
    /// Degrees per second, counter-clockwise.
    float AngularVelocity() const;
    void SetAngularVelocity(float degreesPerSecond);
    /// The centre of mass in the body's own frame, and in the world.
    Vector2 CenterOfMass() const;
    Vector2 WorldCenterOfMass() const;
    /// Where the simulation has the body: position, and rotation in degrees.
    Vector2 Position() const;
    float Rotation() const;

    void AddForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddForceAtPosition(Vector2 force, Vector2 position, ForceMode2D mode = ForceMode2D::Force);
    /// A force or impulse given in the body's own frame, so that it turns with the body; through the centre.
    void AddRelativeForce(Vector2 force, ForceMode2D mode = ForceMode2D::Force);
    void AddTorque(float torque, ForceMode2D mode = ForceMode2D::Force);
    /// Moves the body to a position over the next step, pushing what it meets on the way; the velocity it had
    /// before returns after that step.
    void MovePosition(Vector2 position);
    /// Turns the body to a rotation over the next step, the short way round, also when its rotation is frozen.
    void MoveRotation(float degrees);

    bool IsAwake() const;
    void WakeUp();

private:
    friend class PhysicsWorld;
    friend class Joint2D;

    void OnEnable() override;
    void OnDisable() override;

    RigidbodyType2D m_BodyType = RigidbodyType2D::Dynamic;
    bool m_Simulated = true;
    float m_Mass = 1;
    bool m_UseAutoMass = false;
    float m_GravityScale = 1;
    float m_LinearDrag = 0;
    float m_AngularDrag = 0.05f;
    bool m_FreezeRotation = false;

    // Run-time state, kept by the physics world.
    b2Body* m_Body = nullptr;
    Vector2 m_Velocity{0.0f};     // held while there is no body
    float m_AngularVelocity = 0;  // degrees per second, held while there is no body
    uint32_t m_WrittenVersion = UINT32_MAX;
    std::optional<Vector2> m_MoveTarget;
    std::optional<float> m_RotateTarget;  // degrees
    Vector2 m_SavedVelocity{0.0f};        // kept across a move's step
    float m_SavedAngularVelocity = 0;     // radians per second
    bool m_Registered = false;
};

}  // namespace Engine
