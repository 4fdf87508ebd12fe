/*
 * Turns forces on a growing body into a scale velocity, and that velocity into scale changes which
 * the derived class writes through ApplyScale. The node does not change until ApplyVelocity runs.
 */
#include "playset/motion/sizing_body.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace KavoPlayset::Core {

void SizingBody::Reset() {
    m_Mass = 1.0f;
    m_Size = 1.0f;
}

void SizingBody::OnLoaded() {
    // A loaded mass has not passed through SetMass, so it is raised to MIN_MASS here before
    // ApplyForce divides by it.
    SetMass(m_Mass);
}

void SizingBody::SetMass(float mass) {
    m_Mass = std::max(MIN_MASS, mass);
}

Engine::Vector2 SizingBody::Position() const {
    return Engine::Vector2(GetNode().Position());
}

void SizingBody::SetDistanceVelocity(float velocity) {
    if (m_Size != 0.0f)
        m_ScaleVelocity = velocity / m_Size;
}

void SizingBody::ApplyForce(Engine::Vector2 force) {
    if (m_Size == 0.0f)
        return;
    // Size 2, scale velocity 0.5, mass 1 and a force of 3 along the axis give (1 + 3) / 2 = 2.
    m_ScaleVelocity = (m_Size * m_ScaleVelocity + glm::dot(force, Axis()) / m_Mass) / m_Size;
}

void SizingBody::ApplyVelocity() {
    ApplyScale(CurrentScale() + m_ScaleVelocity);
}

}  // namespace KavoPlayset::Core
