#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

class b2Body;
class b2Joint;
class b2World;

namespace Engine {

class Rigidbody2D;
template <class T>
class Schema;

/// Base of the 2D joints: ties the body on its node to a connected body, or to the world when there is none.
/// Anchors may be moved at any time; the joint is rebuilt before the next step or query.
class Joint2D : public Component {
public:
    static void Describe(Schema<Joint2D>& schema);

    ~Joint2D() override;

    Rigidbody2D* ConnectedBody() const { return m_ConnectedBody.Get(); }
    void SetConnectedBody(Rigidbody2D* body);
    /// In the node's own units.
    Vector2 Anchor() const { return m_Anchor; }
    void SetAnchor(Vector2 anchor);
    /// In the connected node's units, or in the world when there is no connected body.
    Vector2 ConnectedAnchor() const { return m_ConnectedAnchor; }
    void SetConnectedAnchor(Vector2 anchor);
    /// Whether the two bodies still collide with each other.
    bool EnableCollision() const { return m_EnableCollision; }
    void SetEnableCollision(bool enable);

    /// Whether the solver holds this joint now.
    bool IsBuilt() const { return m_Joint != nullptr; }

protected:
    Joint2D() = default;
    struct Ends {
        b2Body* A;
        b2Body* B;
        Vector2 AnchorA;  // world points
        Vector2 AnchorB;
        bool Collide;
    };
    /// Makes the solver's joint between the two ends.
    virtual b2Joint* Create(b2World& world, const Ends& ends) = 0;
    /// A setting changed: rebuilt before the next step or query.
    void MarkChanged() { m_Changed = true; }
    b2Joint* SolverJoint() const { return m_Joint; }

private:
    friend class PhysicsWorld;

    void OnEnable() override;
    void OnDisable() override;
    void Sync();
    /// The solver destroyed the joint with one of its bodies.
    void Forget();
    void Destroy();

    Ref<Rigidbody2D> m_ConnectedBody;
    Vector2 m_Anchor{0.0f};
    Vector2 m_ConnectedAnchor{0.0f};
    bool m_EnableCollision = false;

    b2Joint* m_Joint = nullptr;
    b2Body* m_BuiltA = nullptr;
    b2Body* m_BuiltB = nullptr;
    bool m_Changed = true;
    bool m_Registered = false;
};

/// Holds two anchors at a fixed distance, or at most that far apart.
class DistanceJoint2D final : public Joint2D {
public:
    static void Describe(Schema<DistanceJoint2D>& schema);

    /// World units.
    float Distance() const { return m_Distance; }
    void SetDistance(float distance);
    bool MaxDistanceOnly() const { return m_MaxDistanceOnly; }
    void SetMaxDistanceOnly(bool only);

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;

    float m_Distance = 1;
    bool m_MaxDistanceOnly = false;
};

/// Pulls two anchors towards a rest distance like a damped spring.
class SpringJoint2D final : public Joint2D {
public:
    static void Describe(Schema<SpringJoint2D>& schema);

    /// World units.
    float Distance() const { return m_Distance; }
    void SetDistance(float distance);
    /// Oscillations per second.
    float Frequency() const { return m_Frequency; }
    void SetFrequency(float hertz);
    /// 0 swings for ever, 1 settles without overshoot.
    float DampingRatio() const { return m_DampingRatio; }
    void SetDampingRatio(float ratio);

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;

    float m_Distance = 1;
    float m_Frequency = 1;
    float m_DampingRatio = 0;
};

/// Lets the body slide along one line through the anchor, with optional limits and motor.
class SliderJoint2D final : public Joint2D {
public:
    static void Describe(Schema<SliderJoint2D>& schema);

    /// Of the line, in degrees from the world x axis.
    float Angle() const { return m_Angle; }
    void SetAngle(float degrees);
    bool UseLimits() const { return m_UseLimits; }
    /// World units along the line, from where the joint was built.
    void SetLimits(bool use, float lower, float upper);
    float LowerTranslation() const { return m_Lower; }
    float UpperTranslation() const { return m_Upper; }
    bool UseMotor() const { return m_UseMotor; }
    /// Units per second, and the most force it may use.
    void SetMotor(bool use, float speed, float maxForce);
    /// How far the anchors are apart along the line, in world units.
    float Translation() const;

private:
    b2Joint* Create(b2World& world, const Ends& ends) override;

    float m_Angle = 0;
    bool m_UseLimits = false;
    float m_Lower = 0;
    float m_Upper = 0;
    bool m_UseMotor = false;
    float m_MotorSpeed = 0;
    float m_MaxMotorForce = 10000;
};

}  // namespace Engine
