/*
 * Swings a puppet part about its pivot and keeps that pivot on its socket. Node angles are read
 * and written in degrees through ZDegrees and SetZDegrees, while angular velocity is held in
 * radians per frame and converted when ApplyVelocities adds it to the local rotation. The rotation
 * found at wake becomes the resting one, from which the resting end point is worked out. A part
 * whose angular range is 0 counts as fixed, and its velocity is held at 0.
 */
#include "pudlet/puppet/body_part.h"

#include <algorithm>

#include "foundation/math/math_util.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part_handle.h"

namespace Pudlet::BabyPuppet {

constexpr float DEGREES_PER_RADIAN = 57.29578f;

ENGINE_REGISTER(BodyPartSocket, "Pudlet.BabyPuppet.BodyPartSocket");
ENGINE_REGISTER(BodyPart, "Pudlet.BabyPuppet.BodyPart");
ENGINE_REGISTER(Head, "Pudlet.BabyPuppet.Head");
ENGINE_REGISTER(Arm, "Pudlet.BabyPuppet.Arm");
ENGINE_REGISTER(Leg, "Pudlet.BabyPuppet.Leg");

// Euler angles can come back outside the signed range, so the result is wrapped: 270 is returned
// as -90.
float ZDegrees(const Engine::Node& node, bool world) {
    Engine::Vector3 euler = world ? node.EulerAngles() : node.LocalEulerAngles();
    return KavoUtils::MathUtil::WrappedAngle(euler.z);
}

void SetZDegrees(Engine::Node& node, float degrees, bool world) {
    // Read in the same space as the write below; mixing local and world angles would disturb x and
    // y.
    Engine::Vector3 euler = world ? node.EulerAngles() : node.LocalEulerAngles();
    euler.z = degrees;
    if (world)
        node.SetEulerAngles(euler);
    else
        node.SetLocalEulerAngles(euler);
}

void BodyPartSocket::Describe(Engine::Schema<BodyPartSocket>&) {}

Engine::Vector2 BodyPartSocket::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 BodyPartSocket::LocalPosition() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

float BodyPartSocket::Rotation() const {
    return ZDegrees(GetNode(), true);
}

void BodyPartSocket::SetRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, true);
}

float BodyPartSocket::LocalRotation() const {
    return ZDegrees(GetNode(), false);
}

void BodyPartSocket::SetLocalRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, false);
}

void BodyPart::Describe(Engine::Schema<BodyPart>& schema) {
    schema.Field("Key", &BodyPart::m_Key);
    schema.Field("Socket", &BodyPart::m_Socket);
    schema.Field("LocalEndPoint", &BodyPart::m_LocalEndPoint);
    schema.Field("AngularRange", &BodyPart::m_AngularRange);
    schema.Field("AngularMass", &BodyPart::m_AngularMass);
    schema.Field("AngularStiffness", &BodyPart::m_AngularStiffness);
    schema.Field("AngularDamping", &BodyPart::m_AngularDamping);
    schema.Operation("ApplySocket", &BodyPart::ApplySocket);
}

void Head::Describe(Engine::Schema<Head>& schema) {
    schema.Base<BodyPart>();
}

void Arm::Describe(Engine::Schema<Arm>& schema) {
    schema.Base<BodyPart>();
}

void Leg::Describe(Engine::Schema<Leg>& schema) {
    schema.Base<BodyPart>();
}

void BodyPart::OnWake() {
    // Whatever pose the node has on waking becomes the rest pose, until SetLocalRestingRotation
    // replaces it.
    m_LocalRestingRotation = LocalRotation();
}

void BodyPart::SetAngularVelocity(float radiansPerFrame) {
    m_AngularVelocity = IsFixed() ? 0.0f : radiansPerFrame;
}

Engine::Vector2 BodyPart::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 BodyPart::EndPoint() const {
    return Engine::Vector2(GetNode().TransformPoint({m_LocalEndPoint, 0.0f}));
}

float BodyPart::EndPointLength() const {
    // Measured between world points, so scaling the node changes the length.
    return glm::length(EndPoint() - Position());
}

float BodyPart::LocalRotation() const {
    return ZDegrees(GetNode(), false);
}

void BodyPart::SetLocalRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, false);
}

float BodyPart::Rotation() const {
    return ZDegrees(GetNode(), true);
}

void BodyPart::SetRotation(float degrees) {
    SetZDegrees(GetNode(), degrees, true);
}

void BodyPart::SetLocalRestingRotation(float degrees) {
    m_LocalRestingRotation = KavoUtils::MathUtil::WrappedAngle(degrees);
}

const std::vector<BodyPartHandle*>& BodyPart::Handles() {
    // A flag rather than an empty check, so a part without handles is not searched again on later
    // calls. Handles added after the first call are not picked up.
    if (!m_HandlesGathered) {
        m_Handles = GetNode().GetComponentsInChildren<BodyPartHandle>();
        m_HandlesGathered = true;
    }
    return m_Handles;
}

bool BodyPart::IsGrabbed() {
    const auto& handles = Handles();
    return std::any_of(handles.begin(), handles.end(), [](BodyPartHandle* handle) { return handle->IsGrabbed(); });
}

void BodyPart::ApplyDamping() {
    if (IsFixed()) {
        // The range may have been set to 0 while the part was swinging, so leftover velocity is
        // cleared here.
        m_AngularVelocity = 0;
        return;
    }
    // The clamp keeps damping from reversing or speeding up the swing: damping 0.25 turns 0.2 into
    // 0.15, and 1.5 stops the part instead of giving -0.1.
    m_AngularVelocity *= std::clamp(1.0f - m_AngularDamping, 0.0f, 1.0f);
}

void BodyPart::ApplyVelocities() {
    // One call is one frame's step, with no delta time: 0.1 radians adds about 5.73 degrees.
    SetLocalRotation(LocalRotation() + m_AngularVelocity * DEGREES_PER_RADIAN);
}

void BodyPart::ApplySocket() {
    if (m_Socket)
        ApplySocketPosition();
}

// Needs a socket; ApplySocket checks for one first. The part's own z is kept, so its depth does
// not follow the socket's.
void BodyPart::ApplySocketPosition() {
    Engine::Vector2 socket = m_Socket->Position();
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({socket.x, socket.y, position.z});
}

Engine::Vector2 BodyPart::CalculateRestingEndPoint() const {
    return RestingPointInParent(GetNode(), m_LocalEndPoint, m_LocalRestingRotation);
}

Engine::Vector2 RestingPointInParent(const Engine::Node& node, Engine::Vector2 tip, float restingDegrees) {
    float radians = glm::radians(restingDegrees);
    float c = std::cos(radians);
    float s = std::sin(radians);
    // Standard 2D rotation: tip (2, 0) at 90 degrees becomes (0, 2), and a node at local (1, 1)
    // then gives (1, 3) in the parent's space.
    Engine::Vector2 rotated{tip.x * c - tip.y * s, tip.x * s + tip.y * c};
    Engine::Vector3 local = node.LocalPosition() + Engine::Vector3(rotated, 0.0f);
    // A root node has no parent, so its local point already is the world point.
    return Engine::Vector2(node.Parent() ? node.Parent()->TransformPoint(local) : local);
}

}  // namespace Pudlet::BabyPuppet
