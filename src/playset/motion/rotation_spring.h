#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Core {

class Rotatable;

/// A damped spring that turns a rotatable back to its rest angle, and caps the energy that outside pushes may
/// give it at that of the spring held at its rotation limit.
class RotationSpring final : public Engine::Component, public IForceable, public ITorqueable {
public:
    static void Describe(Engine::Schema<RotationSpring>& schema);

    /// One frame: damping, the pull towards the rest angle, then one rotation step.
    void ApplySpring();
    /// The push goes to the rotatable, then the energy cap.
    void ApplyForce(Engine::Vector2 force) override;
    void ApplyTorque(float torque) override;
    void ApplyEnergyLimit();
    /// 0.5 x stiffness x (arm length x rotation limit in radians) squared; 0 without a rotatable.
    float EnergyLimit();

    /// The one set, else the first on this node or above, remembered once found.
    Rotatable* GetRotatable();
    void SetRotatable(Rotatable* rotatable) { m_Rotatable = rotatable; }
    float Stiffness() const { return m_Stiffness; }
    void SetStiffness(float stiffness) { m_Stiffness = stiffness; }
    float Damping() const { return m_Damping; }
    void SetDamping(float damping) { m_Damping = damping; }
    float RestAngle() const { return m_RestAngle; }
    void SetRestAngle(float degrees) { m_RestAngle = degrees; }
    float RotationLimit() const { return m_RotationLimit; }
    void SetRotationLimit(float degrees) { m_RotationLimit = degrees; }
    bool GlobalRestAngle() const { return m_GlobalRestAngle; }

    static void ApplyDamping(Rotatable& rotatable, float damping);
    /// Pulls the arm's end towards the rest angle (degrees, local or world angle).
    static void ApplySpringForce(Rotatable& rotatable, float stiffness, float restAngle, bool global);
    static void ApplyEnergyLimit(Rotatable& rotatable, float stiffness, float restAngle, float energyLimit,
                                 bool global);
    /// The arc by which the arm's end is off its rest: wrapped angle difference in radians times the radius.
    static float CalculateDisplacement(float angle, float restAngle, float radius);
    static float CalculateEnergy(float displacement, Engine::Vector2 velocity, float stiffness);

private:
    Engine::Ref<Rotatable> m_Rotatable;
    float m_Stiffness = 0;           // 0..1
    float m_Damping = 0;             // 0..1
    float m_RestAngle = 0;           // degrees, -180..180
    float m_RotationLimit = 0;       // degrees, 0..180
    bool m_GlobalRestAngle = false;  // pull towards a world angle rather than a local one
};

}  // namespace KavoPlayset::Core
