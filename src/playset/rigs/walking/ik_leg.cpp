/*
 * Poses a two-bone leg so that its foot reaches a point given in the leg node's space. SetEndPoint
 * converts a world point and hands it to SetLocalEndPoint, which solves both joint angles from the
 * bone lengths, turns the thigh, moves the shin to the thigh's tip and then turns the shin. That
 * order matters, because both shin steps read the thigh's finished pose.
 */
#include "playset/rigs/walking/ik_leg.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/motion/rotatable.h"

namespace KavoPlayset::Walking {

ENGINE_REGISTER(IKLeg, "KavoPlayset.Walking.IKLeg");

void IKLeg::Describe(Engine::Schema<IKLeg>& schema) {
    schema.Field("m_Thigh", &IKLeg::m_Thigh);
    schema.Field("m_Shin", &IKLeg::m_Shin);
    schema.Field("m_IsKneeInverted", &IKLeg::m_IsKneeInverted);
    schema.Field("m_LocalEndPoint", &IKLeg::m_LocalEndPoint);
    schema.Field("m_GizmoColor", &IKLeg::m_GizmoColor);
    schema.Field("m_GizmoSize", &IKLeg::m_GizmoSize);
}

// Stores the bones without solving; the new pair is posed when an end point is next set.
void IKLeg::SetBones(Core::Rotatable* thigh, Core::Rotatable* shin) {
    m_Thigh = thigh;
    m_Shin = shin;
}

float IKLeg::Length() const {
    Core::Rotatable* thigh = m_Thigh.Get();
    Core::Rotatable* shin = m_Shin.Get();
    return (thigh ? thigh->Length() : 0.0f) + (shin ? shin->Length() : 0.0f);
}

Engine::Vector2 IKLeg::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 IKLeg::EndPoint() const {
    return Engine::Vector2(GetNode().TransformPoint(Engine::Vector3(m_LocalEndPoint, 0.0f)));
}

void IKLeg::SetEndPoint(Engine::Vector2 world) {
    Engine::Node& node = GetNode();
    SetLocalEndPoint(Engine::Vector2(node.InverseTransformPoint(Engine::Vector3(world, node.Position().z))));
}

void IKLeg::SetLocalEndPoint(Engine::Vector2 point) {
    Core::Rotatable* thigh = m_Thigh.Get();
    Core::Rotatable* shin = m_Shin.Get();
    float a = thigh ? thigh->Length() : 0.0f;
    float b = shin ? shin->Length() : 0.0f;
    // A bone without length has no angle to solve for; the leg would turn to NaN.
    if (a > 0.0f && b > 0.0f) {
        // Law of cosines; out of reach the leg straightens (or folds fully) towards the point.
        float cosine = std::clamp((glm::dot(point, point) - a * a - b * b) * 0.5f / (a * b), -1.0f, 1.0f);
        // The angle from the thigh's direction to the shin's: 0 is a straight leg, pi a fully
        // folded one. Two bones of length 1 and the point (0, -1) give a cosine of -0.5, so a knee
        // of 120 degrees and, below, a hip of -150.
        float knee = std::acos(cosine) * (m_IsKneeInverted ? -1.0f : 1.0f);
        float c = std::cos(knee);
        float s = std::sin(knee);
        float hip = std::atan2((a + b * c) * point.y - b * s * point.x, (a + b * c) * point.x + b * s * point.y);
        SetBoneAngle(*thigh, hip, {1.0f, 0.0f});
        Anchor(*shin, thigh->Position() + thigh->RadialVector());
        SetBoneAngle(*shin, knee, thigh->RadialVector());
    }
    // Kept as asked for even when out of reach, so EndPoint returns the target and not where the
    // foot ended up.
    m_LocalEndPoint = point;
}

void IKLeg::SetBoneAngle(Core::Rotatable& bone, float radians, Engine::Vector2 axis) {
    Engine::Node* parent = bone.GetNode().Parent();
    Engine::Vector2 local =
        parent ? Engine::Vector2(parent->InverseTransformDirection(Engine::Vector3(axis, 0.0f))) : axis;
    float c = std::cos(radians);
    float s = std::sin(radians);
    Engine::Vector2 turned(local.x * c - local.y * s, local.x * s + local.y * c);
    // The turn is measured from LocalEndPoint, so the bone's tip may lie in any direction in its
    // own space.
    bone.SetDegrees(Engine::Math::SignedAngle(bone.LocalEndPoint(), turned));
}

void IKLeg::Anchor(Core::Rotatable& bone, Engine::Vector2 point) {
    Engine::Node& node = bone.GetNode();
    node.SetPosition({point, node.Position().z});
}

}  // namespace KavoPlayset::Walking
