/*
 * Carries a target pose over to the puppet found in the scene. Each update compares the target
 * with the pose applied last and, if they differ or applying is forced, sends the seven body
 * amounts to the part animators and the look offset to the look controller. The puppet and its
 * animators are looked up lazily and cached, and every lookup of an animator goes through
 * GetPuppet first so that a new puppet brings a new set.
 */
#include "pudlet/activities/dance/pose_adapter.h"

#include <cmath>
#include <numbers>

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/puppet/body_animator.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/face/look_controller.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Dance {

ENGINE_REGISTER(PoseAdapter, "Pudlet.Dance.PoseAdapter");

namespace {

constexpr float DEGREES_PER_HALF_TURN = 180;

}  // namespace

void PoseAdapter::Describe(Engine::Schema<PoseAdapter>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("TargetPose", &PoseAdapter::TargetPose);
    schema.Field("Intensity", &PoseAdapter::Intensity);
    schema.Field("ClampLook", &PoseAdapter::ClampLook);
    schema.Field("ForceApplyEachUpdate", &PoseAdapter::ForceApplyEachUpdate);
    schema.Field("CurrentPose", &PoseAdapter::CurrentPose);
}

// Searches from the root only while the cached reference is empty. Each new search also marks the
// animators as stale, since they belonged to the former puppet.
BabyPuppet::Puppet* PoseAdapter::GetPuppet() {
    if (!m_Puppet) {
        m_Puppet = GetNode().Root().GetComponentInChildren<BabyPuppet::Puppet>();
        m_AnimatorsFound = false;
    }
    return m_Puppet.Get();
}

void PoseAdapter::FindAnimators() {
    m_Animators.clear();
    BabyPuppet::Puppet* puppet = GetPuppet();
    // With no puppet the found flag stays false, so the next lookup tries again.
    if (!puppet)
        return;
    // Animators without a body part are skipped, and emplace keeps the first one met for a key, so
    // a later duplicate is ignored.
    for (BabyPuppet::BodyPartAnimator* animator :
         puppet->GetNode().GetComponentsInChildren<BabyPuppet::BodyPartAnimator>())
        if (BabyPuppet::BodyPart* part = animator->GetBodyPart())
            m_Animators.emplace(part->Key(), animator);
    m_AnimatorsFound = true;
}

std::map<BabyPuppet::BodyPartKey, BabyPuppet::BodyPartAnimator*> PoseAdapter::Animators() {
    // Called for its side effect: it clears the found flag when the puppet has to be searched for
    // again.
    GetPuppet();
    if (!m_AnimatorsFound)
        FindAnimators();
    std::map<BabyPuppet::BodyPartKey, BabyPuppet::BodyPartAnimator*> animators;
    for (const auto& [key, animator] : m_Animators)
        if (animator)
            animators.emplace(key, animator.Get());
    return animators;
}

BabyPuppet::BodyPartAnimator* PoseAdapter::GetAnimator(BabyPuppet::BodyPartKey key) {
    GetPuppet();
    if (!m_AnimatorsFound)
        FindAnimators();
    auto found = m_Animators.find(key);
    return found != m_Animators.end() ? found->second.Get() : nullptr;
}

// A change of Intensity or ClampLook alone does not count as a new pose; it shows only with the
// next target or while ForceApplyEachUpdate is set.
void PoseAdapter::OnUpdate() {
    if (ShouldApplyPose())
        ApplyPose(TargetPose);
}

void PoseAdapter::ApplyPose(const std::shared_ptr<Pose>& pose) {
    if (!pose)
        return;
    for (const PoseBodyParameter& parameter : pose->BodyParameters())
        ApplyBodyParameter(parameter, Intensity);
    ApplyLookOffset(pose->LookOffset, Intensity);
    CurrentPose = pose;
}

void PoseAdapter::ApplyBodyParameter(const PoseBodyParameter& parameter, float intensity) {
    BabyPuppet::BodyPartAnimator* animator = GetAnimator(parameter.PartKey);
    if (!animator)
        return;
    // An inverted Amount of 0.5 at intensity 0.8 gives -0.4.
    float amount = parameter.Amount * (parameter.Invert ? -1.0f : 1.0f) * intensity;
    switch (parameter.MotionKey) {
        case BabyPuppet::BodyPartMotionKey::Stretch:
            animator->ApplyStretch(amount, true);
            break;
        case BabyPuppet::BodyPartMotionKey::Swivel:
            animator->ApplySwivel(amount, true);
            break;
    }
}

Engine::Vector2 PoseAdapter::LookPoint(Engine::Vector2 face, Engine::Vector2 up, float length, float angle) {
    // An angle of 0.5 is a turn of -90 degrees: with up (0, 1) and length 2 the point lands at the
    // face plus (2, 0).
    float radians = -DEGREES_PER_HALF_TURN * angle * std::numbers::pi_v<float> / 180.0f;
    Engine::Vector2 d = up * length;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return face + Engine::Vector2(d.x * c - d.y * s, d.x * s + d.y * c);
}

void PoseAdapter::ApplyLookOffset(const PoseLookOffset& target, float intensity) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::Face* face = puppet ? puppet->GetFace() : nullptr;
    BabyPuppet::LookController* look = puppet ? puppet->GetLookController() : nullptr;
    if (!face || !look)
        return;
    BabyPuppet::FaceExpression* expression = puppet->GetFaceExpression();
    float clampRotation = expression ? expression->ClampRotation : 0.0f;
    // ClampLook 0.5 with ClampRotation 0.6 leaves 0.7 of the distance. The clamp stops a product
    // above 1 from turning the length negative and sending the eyes the opposite way.
    float c = Engine::Math::Clamp01(1 - ClampLook * clampRotation);
    Engine::Vector2 up(face->Transform().Up());
    float length = c * intensity * target.Distance * puppet->TargetDistanceLimit;
    Engine::Vector2 point = LookPoint(face->Position(), up, length, target.Angle);
    look->LookAt(Engine::Vector3(point, 0.0f));
}

// Both poses go together, so they compare equal and the next update does not apply the old one
// again.
void PoseAdapter::Clear() {
    CurrentPose.reset();
    TargetPose.reset();
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (BabyPuppet::BodyAnimator* body = puppet ? puppet->GetBodyAnimator() : nullptr)
        body->ResetRestingState();
}

}  // namespace Pudlet::Dance
