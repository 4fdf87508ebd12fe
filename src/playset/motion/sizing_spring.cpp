/*
 * Damps a sizing body, pulls it towards its rest offset and caps the energy that forces add. The
 * arithmetic works on distances while the body stores a scale velocity, so the steps convert
 * through the body's size, and a size of 0 leaves the velocity untouched.
 */
#include "playset/motion/sizing_spring.h"

#include <algorithm>
#include <cmath>

namespace KavoPlayset::Core {

namespace {

// The body's offset from its rest size, as a distance.
float DisplacementOf(const SizingBody& body, float restOffset) {
    return body.Size() * (body.CurrentScale() - 1.0f) - restOffset;
}

}  // namespace

void SizingSpring::ApplySpring() {
    SizingBody* body = GetBody();
    if (!body)
        return;
    // Damping acts on the velocity left from the last frame, so the pull added next is not damped
    // until the following call.
    ApplyDamping(*body, m_Damping);
    ApplySpringForce(*body, m_Stiffness, m_RestOffset);
    body->ApplyVelocity();
}

void SizingSpring::ApplyForce(Engine::Vector2 force) {
    SizingBody* body = GetBody();
    if (!body)
        return;
    body->ApplyForce(force);
    ApplyEnergyLimit();
}

void SizingSpring::ApplyEnergyLimit() {
    if (SizingBody* body = GetBody())
        ApplySpringLimit(*body, m_Stiffness, m_RestOffset, EnergyLimit());
}

void SizingSpring::ApplyDamping(SizingBody& body, float damping) {
    // Clamping keeps the factor within 0..1, so damping can stop the body but not reverse it.
    body.SetDistanceVelocity(body.DistanceVelocity() * (1.0f - std::clamp(damping, 0.0f, 1.0f)));
}

void SizingSpring::ApplySpringForce(SizingBody& body, float stiffness, float restOffset) {
    float size = body.Size();
    if (size == 0.0f)
        return;
    float displacement = DisplacementOf(body, restOffset);
    // Size 2 at scale 1.5 with rest offset 0 is displaced by 1; stiffness 0.2 and mass 1 then
    // lower the distance velocity by 0.2.
    body.SetDistanceVelocity(body.DistanceVelocity() - displacement * stiffness / body.Mass());
}

void SizingSpring::ApplySpringLimit(SizingBody& body, float stiffness, float restOffset, float energyLimit) {
    // A limit of 0 means no cap, and the negated test also turns away NaN.
    if (!(energyLimit > 0.0f))
        return;
    float velocity = body.DistanceVelocity();
    float energy = CalculateEnergy(DisplacementOf(body, restOffset), velocity, stiffness);
    // Energy grows with the square of the velocity, hence the root: at displacement 0, velocity 2
    // has energy 2, and a limit of 0.5 halves the velocity to 1.
    if (energy > energyLimit && body.Size() != 0.0f)
        body.SetScaleVelocity(velocity * std::sqrt(energyLimit / energy) / body.Size());
}

float SizingSpring::CalculateEnergy(float displacement, float velocity, float stiffness) {
    return 0.5f * (velocity * velocity + stiffness * displacement * displacement);
}

}  // namespace KavoPlayset::Core
