/*
 * Turns a rotatable towards the direction in which it lies from this component's node, using the
 * spring steps of RotationSpring. The rest angle is worked out from the current positions on each
 * UpdateTarget call, so moving either node shifts the target.
 */
#include "playset/motion/rotation_spring_target.h"

#include <cmath>

#include "platform/scene/node.h"
#include "playset/motion/angles.h"
#include "playset/motion/rotatable.h"
#include "playset/motion/rotation_spring.h"

namespace KavoPlayset::Rotation {

ENGINE_REGISTER(RotationSpringTarget, "KavoPlayset.Rotation.RotationSpringTarget");

void RotationSpringTarget::Describe(Engine::Schema<RotationSpringTarget>& schema) {
    schema.Field("Rotatable", &RotationSpringTarget::Rotatable);
    schema.Field("Stiffness", &RotationSpringTarget::Stiffness);
    schema.Field("Damping", &RotationSpringTarget::Damping);
}

void RotationSpringTarget::UpdateTarget() {
    Core::Rotatable* rotatable = Rotatable.Get();
    if (!rotatable)
        return;
    // With this node at (0, 0) and the rotatable at (0, 2), the rest angle is 90 degrees;
    // coinciding positions give 0.
    Engine::Vector2 direction = rotatable->Position() - Engine::Vector2(GetNode().Position());
    float restAngle = std::atan2(direction.y, direction.x) * Core::RADIANS_TO_DEGREES;
    Core::RotationSpring::ApplyDamping(*rotatable, Damping);
    Core::RotationSpring::ApplySpringForce(*rotatable, Stiffness, restAngle, false);
    rotatable->ApplyVelocity();
}

}  // namespace KavoPlayset::Rotation
