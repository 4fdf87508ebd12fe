#pragma once

#include "pudlet/puppet/body_part.h"

namespace Pudlet::BabyPuppet {

/// The trunk: swings like any part and also stretches along its own up axis, keeping its area by scaling its
/// width inversely. Lengths are in its own local units; radial velocity is local length units per frame.
class Torso final : public BodyPart {
public:
    static void Describe(Engine::Schema<Torso>& schema);

    float RadialRange() const { return m_RadialRange; }
    void SetRadialRange(float range) { m_RadialRange = range; }
    float RadialMass() const { return m_RadialMass; }
    void SetRadialMass(float mass) { m_RadialMass = mass; }
    float RadialStiffness() const { return m_RadialStiffness; }
    void SetRadialStiffness(float stiffness) { m_RadialStiffness = stiffness; }
    float RadialDamping() const { return m_RadialDamping; }
    void SetRadialDamping(float damping) { m_RadialDamping = damping; }
    float RadialVelocity() const { return m_RadialVelocity; }
    void SetRadialVelocity(float velocity) { m_RadialVelocity = velocity; }

    float LocalBaseRadius() const { return LocalEndPoint().y; }
    float LocalRadius() const { return GetLocalRadius(); }
    float GetLocalRadius() const;
    void SetLocalRadius(float radius);
    float LocalRestingRadius();
    void SetLocalRestingRadius(float radius);
    /// The node's local up direction in world x and y.
    Engine::Vector2 RadialAxis() const;
    float GetLocalRotation() const { return LocalRotation(); }

    void ApplyDamping() override;
    void ApplySocket() override { BodyPart::ApplySocket(); }
    void ApplyVelocities() override;
    Engine::Vector2 CalculateRestingEndPoint() const override;

private:
    float m_RadialRange = 0;
    float m_RadialMass = 0;
    float m_RadialStiffness = 0;
    float m_RadialDamping = 0;
    float m_RadialVelocity = 0;
    mutable float m_LocalRestingRadius = 0;  // 0 until first read, then the base length
};

}  // namespace Pudlet::BabyPuppet
