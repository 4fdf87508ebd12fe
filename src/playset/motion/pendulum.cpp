/*
 * Steps a swinging arm whose angle and angular velocity live in the Rotatable, so the pendulum
 * keeps no motion of its own. Each ApplyPendulum call is one frame, and its caller sets the pace.
 */
#include "playset/motion/pendulum.h"

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Pendulum, "KavoPlayset.Core.Pendulum");

void Pendulum::Describe(Engine::Schema<Pendulum>& schema) {
    schema.Field("m_Rotatable", &Pendulum::m_Rotatable);
    schema.Field("m_Gravity", &Pendulum::m_Gravity);
    schema.Field("m_Damping", &Pendulum::m_Damping);
}

Rotatable* Pendulum::GetRotatable() {
    return CachedInParent(m_Rotatable, GetNode());
}

void Pendulum::ApplyPendulum() {
    Rotatable* rotatable = GetRotatable();
    if (!rotatable)
        return;
    ApplyDamping(*rotatable, m_Damping);
    // Added before the step, so the arm already turns by this frame's gravity.
    ApplyGravity(*rotatable, Gravity());
    rotatable->ApplyVelocity();
}

void Pendulum::ApplyDamping(Rotatable& rotatable, float damping) {
    RotationSpring::ApplyDamping(rotatable, damping);
}

void Pendulum::ApplyGravity(Rotatable& rotatable, Engine::Vector2 gravity) {
    rotatable.SetLinearVelocity(rotatable.LinearVelocity() + gravity);
}

// Gravity counts by its length alone, as a pull straight down: with length 1 and an arm of 1, the
// height energy is 0 hanging, 1 level and 2 upright.
float Pendulum::CalculateEnergy(Engine::Vector2 gravity, Engine::Vector2 endPoint, Engine::Vector2 linearVelocity) {
    // |e| |g| (1 - e.(0, -1) / |e|), written so that an arm of no length needs no division.
    return glm::length(gravity) * (glm::length(endPoint) + endPoint.y) +
           0.5f * glm::dot(linearVelocity, linearVelocity);
}

}  // namespace KavoPlayset::Core
