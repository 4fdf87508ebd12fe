#include "pudlet/puppet/torso.h"

#include <algorithm>

#include "platform/scene/node.h"

namespace Pudlet::BabyPuppet {

constexpr float SMALLEST_RADIUS = 0.01f;
// How far the integrated length may go from the base length, as a share of it. Without a bound, a finger that
// drags the belly below the hip squashes the torso toward nothing, and the area-keeping width grows a hundredfold.
constexpr float SHORTEST_STRETCH = 0.6f;
constexpr float LONGEST_STRETCH = 1.5f;

ENGINE_REGISTER(Torso, "Pudlet.BabyPuppet.Torso");

void Torso::Describe(Engine::Schema<Torso>& schema) {
    schema.Base<BodyPart>();
    schema.Field("RadialRange", &Torso::m_RadialRange);
    schema.Field("RadialMass", &Torso::m_RadialMass);
    schema.Field("RadialStiffness", &Torso::m_RadialStiffness);
    schema.Field("RadialDamping", &Torso::m_RadialDamping);
}

float Torso::GetLocalRadius() const {
    return LocalEndPoint().y * GetNode().LocalScale().y;
}

void Torso::SetLocalRadius(float radius) {
    float r = std::max(SMALLEST_RADIUS, radius);
    float s = r / LocalBaseRadius();
    Engine::Vector3 scale = GetNode().LocalScale();
    GetNode().SetLocalScale({1.0f / s, s, scale.z});
}

float Torso::LocalRestingRadius() {
    if (m_LocalRestingRadius == 0.0f)
        m_LocalRestingRadius = LocalBaseRadius();
    return m_LocalRestingRadius;
}

void Torso::SetLocalRestingRadius(float radius) {
    float base = LocalBaseRadius();
    m_LocalRestingRadius = std::clamp(radius, base - m_RadialRange, base + m_RadialRange);
}

Engine::Vector2 Torso::RadialAxis() const {
    return Engine::Vector2(GetNode().Up());
}

void Torso::ApplyDamping() {
    BodyPart::ApplyDamping();
    m_RadialVelocity *= std::clamp(1.0f - m_RadialDamping, 0.0f, 1.0f);
}

void Torso::ApplyVelocities() {
    BodyPart::ApplyVelocities();
    float base = LocalBaseRadius();
    float radius = LocalRadius() + m_RadialVelocity;
    float bounded = std::clamp(radius, base * SHORTEST_STRETCH, base * LONGEST_STRETCH);
    if (bounded != radius)
        m_RadialVelocity = 0;
    SetLocalRadius(bounded);
}

Engine::Vector2 Torso::CalculateRestingEndPoint() const {
    float resting = const_cast<Torso*>(this)->LocalRestingRadius();
    return RestingPointInParent(GetNode(), {0.0f, resting}, LocalRestingRotation());
}

}  // namespace Pudlet::BabyPuppet
