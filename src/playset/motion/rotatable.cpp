/*
 * Converts between the turning of a body and the motion of its arm's end. The node holds the
 * angle, so a turn made from outside is picked up by the next step. Forces and velocities at the
 * arm's end pass through CalculateAngularVelocity into SetAngularVelocity, which wraps the result.
 * They reach the node when ApplyVelocity adds the angular velocity to the angle, and SetDegrees
 * then raises OnDidRotate.
 */
#include "playset/motion/rotatable.h"

#include <algorithm>

#include "foundation/math/math_util.h"
#include "platform/scene/node.h"
#include "playset/motion/angles.h"
#include "playset/motion/vector_equality.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(Rotatable, "KavoPlayset.Core.Rotatable");

void Rotatable::Describe(Engine::Schema<Rotatable>& schema) {
    schema.Field("m_Mass", &Rotatable::m_Mass);
    schema.Field("m_LocalEndPoint", &Rotatable::m_LocalEndPoint);
    schema.Field("m_GizmoColor", &Rotatable::m_GizmoColor);
    schema.Field("m_GizmoSize", &Rotatable::m_GizmoSize);
}

void Rotatable::Reset() {
    m_GizmoColor = Engine::Color(1.0f);
    m_GizmoSize = 0.2f;
    m_LocalEndPoint = {0.0f, 1.0f};
    m_Mass = 1.0f;
}

void Rotatable::OnLoaded() {
    SetMass(m_Mass);
}

// Angles

float Rotatable::Degrees() const {
    // Wrapping makes a node angle of 350 read as -10.
    return KavoUtils::MathUtil::WrappedAngle(GetNode().LocalEulerAngles().z);
}

void Rotatable::SetDegrees(float degrees) {
    Engine::Vector3 angles = GetNode().LocalEulerAngles();
    angles.z = degrees;
    GetNode().SetLocalEulerAngles(angles);
    // Raised after the node has turned, so handlers read the new angle, and raised even when the
    // angle is unchanged.
    OnDidRotate(*this);
}

float Rotatable::Radians() const {
    return Degrees() * DEGREES_TO_RADIANS;
}

void Rotatable::SetRadians(float radians) {
    SetDegrees(radians * RADIANS_TO_DEGREES);
}

float Rotatable::GlobalDegrees() const {
    return KavoUtils::MathUtil::WrappedAngle(GetNode().EulerAngles().z);
}

void Rotatable::SetGlobalDegrees(float degrees) {
    Engine::Vector3 angles = GetNode().EulerAngles();
    angles.z = degrees;
    GetNode().SetEulerAngles(angles);
    OnDidRotate(*this);
}

Engine::Quaternion Rotatable::Rotation() const {
    return glm::angleAxis(Radians(), Engine::Vector3(0.0f, 0.0f, 1.0f));
}

void Rotatable::SetRotation(const Engine::Quaternion& rotation) {
    GetNode().SetRotation(rotation);
}

void Rotatable::SetAngularVelocity(float radiansPerFrame) {
    // A turn of more than half a circle per frame becomes the shorter one the other way: 1.5 pi is
    // kept as -0.5 pi.
    m_AngularVelocity = WrappedAngularVelocity(radiansPerFrame);
}

void Rotatable::SetMass(float mass) {
    // The order of the arguments matters: std::max returns the first when the comparison fails, so
    // a NaN mass becomes MIN_MASS. The floor also keeps the divisions by mass away from 0.
    m_Mass = std::max(MIN_MASS, mass);
}

Engine::Vector2 Rotatable::Position() const {
    return Engine::Vector2(GetNode().Position());
}

// The arm

void Rotatable::SetLocalEndPoint(Engine::Vector2 endPoint) {
    if (Approximately(endPoint, m_LocalEndPoint))
        return;
    m_LocalEndPoint = endPoint;
    m_LocalRadialAxis.reset();
}

Engine::Vector2 Rotatable::LocalRadialAxis() {
    if (!m_LocalRadialAxis) {
        float length = glm::length(m_LocalEndPoint);
        // An arm of no length has no direction; the zero axis avoids a division by 0, and
        // SetLocalLength then leaves the arm at no length.
        m_LocalRadialAxis = length > 0.0f ? m_LocalEndPoint / length : Engine::Vector2(0.0f);
    }
    return *m_LocalRadialAxis;
}

Engine::Vector2 Rotatable::RadialVector() const {
    return Engine::Vector2(GetNode().TransformVector(Engine::Vector3(m_LocalEndPoint, 0.0f)));
}

float Rotatable::LocalLength() const {
    return glm::length(m_LocalEndPoint);
}

void Rotatable::SetLocalLength(float length) {
    SetLocalEndPoint(length * LocalRadialAxis());
}

float Rotatable::Length() const {
    return glm::length(RadialVector());
}

void Rotatable::SetLength(float length) {
    Engine::Vector3 world(length * LocalRadialAxis(), 0.0f);
    SetLocalEndPoint(Engine::Vector2(GetNode().InverseTransformVector(world)));
}

Engine::Vector2 Rotatable::LinearVelocity() const {
    return CalculateLinearVelocity(RadialVector(), m_AngularVelocity);
}

void Rotatable::SetLinearVelocity(Engine::Vector2 velocity) {
    SetAngularVelocity(CalculateAngularVelocity(RadialVector(), velocity));
}

Engine::Vector2 Rotatable::CalculateTangentVector(Engine::Vector2 radial) {
    return {-radial.y, radial.x};
}

Engine::Vector2 Rotatable::CalculateLinearVelocity(Engine::Vector2 radial, float angularVelocity) {
    return angularVelocity * CalculateTangentVector(radial);
}

float Rotatable::CalculateAngularVelocity(Engine::Vector2 radial, Engine::Vector2 linearVelocity) {
    float squared = glm::dot(radial, radial);
    if (squared == 0.0f)
        return 0.0f;
    // The cross product keeps just the part of the velocity across the arm. Radial (0, 2) with
    // velocity (-4, 3) gives (0 x 3 - 2 x -4) / 4 = 2, and CalculateLinearVelocity turns that back
    // into (-4, 0): the 3 along the arm is gone.
    return (radial.x * linearVelocity.y - radial.y * linearVelocity.x) / squared;
}

// Forces and steps

void Rotatable::ApplyForce(Engine::Vector2 force) {
    SetLinearVelocity(LinearVelocity() + force / m_Mass);
}

void Rotatable::ApplyTorque(float torque) {
    // Arm length plays no part here, unlike in ApplyForce. With mass 2 and an arm of 4, a torque
    // of 8 adds 4, while a force of 8 along the tangent adds 8 / (2 x 4) = 1.
    SetAngularVelocity(m_AngularVelocity + torque / m_Mass);
}

void Rotatable::ApplyVelocity() {
    // The sum may pass 180 degrees: from 170 with a velocity of 20 degrees it sets 190, which
    // Degrees reads back as -170.
    SetDegrees((Degrees() * DEGREES_TO_RADIANS + m_AngularVelocity) * RADIANS_TO_DEGREES);
}

}  // namespace KavoPlayset::Core
