#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/sizing_body.h"

namespace KavoPlayset::Core {

/// The damped spring that pulls a growing or stretching body back to its rest size, and caps the energy that
/// outside forces may give it. Distances are the body's size times its scale offset; ScaleSpring and
/// StretchSpring are this spring for their bodies.
class SizingSpring : public Engine::Component, public IForceable {
public:
    /// One frame: damping, the pull towards the rest offset, then one scale step.
    void ApplySpring();
    /// The force goes to the body, then the energy cap.
    void ApplyForce(Engine::Vector2 force) override;
    void ApplyEnergyLimit();
    /// 0.5 x stiffness x limit squared.
    float EnergyLimit() const { return 0.5f * m_Stiffness * m_Limit * m_Limit; }

    float Stiffness() const { return m_Stiffness; }
    void SetStiffness(float stiffness) { m_Stiffness = stiffness; }
    float Damping() const { return m_Damping; }
    void SetDamping(float damping) { m_Damping = damping; }
    /// Shifts the distance the spring pulls towards.
    float RestOffset() const { return m_RestOffset; }
    void SetRestOffset(float offset) { m_RestOffset = offset; }

    static void ApplyDamping(SizingBody& body, float damping);
    static void ApplySpringForce(SizingBody& body, float stiffness, float restOffset);
    static void ApplySpringLimit(SizingBody& body, float stiffness, float restOffset, float energyLimit);
    static float CalculateEnergy(float displacement, float velocity, float stiffness);

protected:
    /// The body of the derived spring's kind: the one set, else the first on this node or above.
    virtual SizingBody* GetBody() = 0;

    float m_Stiffness = 0;   // 0..1
    float m_Damping = 0;     // 0..1
    float m_RestOffset = 0;  // distance, -1..1
    float m_Limit = 0;       // distance, 0..1
};

}  // namespace KavoPlayset::Core
