/*
 * Drives a Rotatable as an angular spring, holding the settings while the Rotatable holds the
 * motion. ApplySpring is the step for each frame, and it does not check the energy cap. Outside
 * pushes come in through ApplyForce and ApplyTorque, which change the velocity and then cap it,
 * but leave the turning to the next ApplySpring. The static steps work on whatever Rotatable they
 * are given and take their settings as arguments.
 */
#include "playset/motion/rotation_spring.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/angles.h"
#include "playset/motion/rotatable.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(RotationSpring, "KavoPlayset.Core.RotationSpring");

void RotationSpring::Describe(Engine::Schema<RotationSpring>& schema) {
    schema.Field("m_Rotatable", &RotationSpring::m_Rotatable);
    schema.Field("m_Stiffness", &RotationSpring::m_Stiffness);
    schema.Field("m_Damping", &RotationSpring::m_Damping);
    schema.Field("m_RestAngle", &RotationSpring::m_RestAngle);
    schema.Field("m_RotationLimit", &RotationSpring::m_RotationLimit);
    schema.Field("m_GlobalRestAngle", &RotationSpring::m_GlobalRestAngle);
}

Rotatable* RotationSpring::GetRotatable() {
    return CachedInParent(m_Rotatable, GetNode());
}

void RotationSpring::ApplySpring() {
    Rotatable* rotatable = GetRotatable();
    if (!rotatable)
        return;
    // Damping comes first, so it slows the velocity carried over from the last frame and not the
    // pull added next.
    ApplyDamping(*rotatable, m_Damping);
    ApplySpringForce(*rotatable, m_Stiffness, m_RestAngle, m_GlobalRestAngle);
    rotatable->ApplyVelocity();
}

void RotationSpring::ApplyForce(Engine::Vector2 force) {
    Rotatable* rotatable = GetRotatable();
    if (!rotatable)
        return;
    rotatable->ApplyForce(force);
    ApplyEnergyLimit();
}

void RotationSpring::ApplyTorque(float torque) {
    Rotatable* rotatable = GetRotatable();
    if (!rotatable)
        return;
    rotatable->ApplyTorque(torque);
    ApplyEnergyLimit();
}

float RotationSpring::EnergyLimit() {
    Rotatable* rotatable = GetRotatable();
    float length = rotatable ? rotatable->Length() : 0.0f;
    // For an arm of 2, a limit of 90 degrees and a stiffness of 0.5, the arc is 2 x 1.571 = 3.142
    // and the limit 0.5 x 0.5 x 9.87 = 2.47.
    float arc = length * KavoUtils::MathUtil::WrappedAngle(m_RotationLimit) * DEGREES_TO_RADIANS;
    return 0.5f * m_Stiffness * arc * arc;
}

void RotationSpring::ApplyEnergyLimit() {
    if (Rotatable* rotatable = GetRotatable())
        ApplyEnergyLimit(*rotatable, m_Stiffness, m_RestAngle, EnergyLimit(), m_GlobalRestAngle);
}

// The steps, also for other components' use

void RotationSpring::ApplyDamping(Rotatable& rotatable, float damping) {
    // The clamp keeps the factor within 0 to 1, so damping can neither reverse the turn nor speed
    // it up.
    rotatable.SetAngularVelocity(rotatable.AngularVelocity() * (1.0f - std::clamp(damping, 0.0f, 1.0f)));
}

void RotationSpring::ApplySpringForce(Rotatable& rotatable, float stiffness, float restAngle, bool global) {
    float angle = global ? rotatable.GlobalDegrees() : rotatable.Degrees();
    Engine::Vector2 radial = rotatable.RadialVector();
    float length = glm::length(radial);
    float displacement = CalculateDisplacement(angle, restAngle, length);
    Engine::Vector2 unit = length > 0.0f ? radial / length : Engine::Vector2(0.0f);
    // At 90 degrees from rest, with a world arm of (-1, 0), stiffness 0.2 and mass 1, the force is
    // 0.2 x 1.571 along (0, -1). Subtracting it adds (0, 0.314) to the velocity, a turn of -0.314
    // back towards rest. Arm length cancels out: it scales the displacement, and the change to
    // angular velocity divides by it again.
    Engine::Vector2 force = stiffness * displacement * Rotatable::CalculateTangentVector(unit);
    rotatable.SetLinearVelocity(rotatable.LinearVelocity() - force / rotatable.Mass());
}

void RotationSpring::ApplyEnergyLimit(Rotatable& rotatable, float stiffness, float restAngle, float energyLimit,
                                      bool global) {
    // A limit of 0 means no cap, not a standstill. A rotation limit of 0, a stiffness of 0 or an
    // arm of no length therefore switches the cap off.
    if (!(energyLimit > 0.0f))
        return;
    float angle = global ? rotatable.GlobalDegrees() : rotatable.Degrees();
    float displacement = CalculateDisplacement(angle, restAngle, rotatable.Length());
    Engine::Vector2 velocity = rotatable.LinearVelocity();
    // Energy goes with the square of speed, hence the root below: at 8 against a limit of 2 the
    // velocity is halved, which quarters its share of the energy and leaves the spring's share as
    // it was.
    float energy = CalculateEnergy(displacement, velocity, stiffness);
    // Only the velocity shrinks: a body already past its limit keeps a reduced speed.
    if (energy > energyLimit)
        rotatable.SetLinearVelocity(velocity * std::sqrt(energyLimit / energy));
}

float RotationSpring::CalculateDisplacement(float angle, float restAngle, float radius) {
    // Wrapping the difference picks the short way round: angle 170 against rest -170 gives 340,
    // wrapped to -20, so the pull leads on across 180.
    return KavoUtils::MathUtil::WrappedAngle(angle - restAngle) * DEGREES_TO_RADIANS * radius;
}

float RotationSpring::CalculateEnergy(float displacement, Engine::Vector2 velocity, float stiffness) {
    return 0.5f * (stiffness * displacement * displacement + glm::dot(velocity, velocity));
}

}  // namespace KavoPlayset::Core
