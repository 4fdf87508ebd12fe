#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet_types.h"

namespace Pudlet::BabyPuppet {

class BodyPartHandle;

/// Pins a body part's pivot: the part's node is moved onto it every frame.
class BodyPartSocket final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPartSocket>& schema);

    Engine::Vector2 Position() const;
    Engine::Vector2 LocalPosition() const;
    /// Degrees about z in (-180, 180]; writing keeps the other two angles.
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    Engine::Node& Transform() const { return GetNode(); }
};

/// One spring-driven part of the puppet's 2D rig: it swings about its pivot toward a resting rotation. Angles are
/// degrees about z, wrapped to (-180, 180]; angular velocity is radians per frame.
class BodyPart : public Engine::Component {
public:
    static void Describe(Engine::Schema<BodyPart>& schema);

    BodyPartKey Key() const { return m_Key; }
    void SetKey(BodyPartKey key) { m_Key = key; }
    BodyPartSocket* Socket() const { return m_Socket.Get(); }
    void SetSocket(BodyPartSocket* socket) { m_Socket = socket; }
    Engine::Vector2 LocalEndPoint() const { return m_LocalEndPoint; }
    void SetLocalEndPoint(Engine::Vector2 point) { m_LocalEndPoint = point; }
    float AngularRange() const { return m_AngularRange; }
    void SetAngularRange(float degrees) { m_AngularRange = degrees; }
    float AngularMass() const { return m_AngularMass; }
    void SetAngularMass(float mass) { m_AngularMass = mass; }
    float AngularStiffness() const { return m_AngularStiffness; }
    void SetAngularStiffness(float stiffness) { m_AngularStiffness = stiffness; }
    float AngularDamping() const { return m_AngularDamping; }
    void SetAngularDamping(float damping) { m_AngularDamping = damping; }

    float AngularVelocity() const { return m_AngularVelocity; }
    /// A fixed part keeps 0.
    void SetAngularVelocity(float radiansPerFrame);
    bool IsFixed() const { return m_AngularRange == 0.0f; }

    Engine::Vector2 Position() const;
    Engine::Vector2 EndPoint() const;
    float EndPointLength() const;
    Engine::Vector2 RestingEndPoint() const { return CalculateRestingEndPoint(); }
    float LocalRotation() const;
    void SetLocalRotation(float degrees);
    float Rotation() const;
    void SetRotation(float degrees);
    float LocalRestingRotation() const { return m_LocalRestingRotation; }
    void SetLocalRestingRotation(float degrees);
    /// Any of its handles is held.
    bool IsGrabbed();
    const std::vector<BodyPartHandle*>& Handles();
    Engine::Node& Transform() const { return GetNode(); }

    virtual void ApplyDamping();
    virtual void ApplySocket();
    virtual void ApplyVelocities();
    void ApplySocketPosition();
    virtual Engine::Vector2 CalculateRestingEndPoint() const;

protected:
    void OnWake() override;

private:
    BodyPartKey m_Key = BodyPartKey::Torso;
    Engine::Ref<BodyPartSocket> m_Socket;
    Engine::Vector2 m_LocalEndPoint{0.0f};
    float m_AngularRange = 0;
    float m_AngularMass = 0;
    float m_AngularStiffness = 0;
    float m_AngularDamping = 0;

    float m_AngularVelocity = 0;
    float m_LocalRestingRotation = 0;
    std::vector<BodyPartHandle*> m_Handles;  // gathered once; handles live and die with the part
    bool m_HandlesGathered = false;
};

class Head final : public BodyPart {
public:
    static void Describe(Engine::Schema<Head>& schema);
    void ApplySocket() override { BodyPart::ApplySocket(); }
};

class Arm final : public BodyPart {
public:
    static void Describe(Engine::Schema<Arm>& schema);
    void ApplySocket() override { BodyPart::ApplySocket(); }
};

class Leg final : public BodyPart {
public:
    static void Describe(Engine::Schema<Leg>& schema);
    void ApplySocket() override { BodyPart::ApplySocket(); }
};

/// Turns a local angle about z into degrees in (-180, 180], and back into a node's rotation keeping x and y.
float ZDegrees(const Engine::Node& node, bool world);
void SetZDegrees(Engine::Node& node, float degrees, bool world);
/// Where a tip would be with the node turned to a resting angle: the node's local position plus the tip turned
/// by that angle, carried through the parent to world x and y.
Engine::Vector2 RestingPointInParent(const Engine::Node& node, Engine::Vector2 tip, float restingDegrees);

}  // namespace Pudlet::BabyPuppet
