/*
 * Plays a body animation by moving the resting poses of the parts its curves name. An active
 * AnimatedBodyBehaviour hands its animation to the puppet's BodyAnimator, which advances progress
 * by one step per update and passes each curve to the BodyPartAnimator of its part. That one turns
 * the amount into a resting rotation or, for the torso, a resting radius. With blend set only the
 * rest changes; otherwise the part itself is shifted by the same difference. Deactivation drops
 * the animation and restores the plain resting pose.
 */
#include "pudlet/puppet/body_animator.h"

#include <algorithm>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_animation.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

constexpr float DEFAULT_FRAME_RATE = 60;

ENGINE_REGISTER(BodyAnimator, "Pudlet.BabyPuppet.BodyAnimator");
ENGINE_REGISTER(BodyPartAnimator, "Pudlet.BabyPuppet.BodyPartAnimator");
ENGINE_REGISTER(TorsoAnimator, "Pudlet.BabyPuppet.TorsoAnimator");
ENGINE_REGISTER(AnimatedBodyBehaviour, "Pudlet.BabyPuppet.AnimatedBodyBehaviour");

void BodyAnimator::Describe(Engine::Schema<BodyAnimator>& schema) {
    schema.Base<BaseController>();
    schema.Field("Animation", &BodyAnimator::m_Animation);
}

// SwivelAmount is not registered, since OnWake derives it from the part's rotation.
void BodyPartAnimator::Describe(Engine::Schema<BodyPartAnimator>&) {}

void TorsoAnimator::Describe(Engine::Schema<TorsoAnimator>& schema) {
    schema.Base<BodyPartAnimator>();
}

void AnimatedBodyBehaviour::Describe(Engine::Schema<AnimatedBodyBehaviour>& schema) {
    schema.Base<BodyBehaviour>();
    schema.Field("Animation", &AnimatedBodyBehaviour::Animation);
}

float BodyAnimator::AppFramerate() {
    int target = Engine::Time::TargetFrameRate();
    return target > 0 ? static_cast<float>(target) : DEFAULT_FRAME_RATE;
}

// Two seconds at 60 frames per second give 120 steps of about 0.0083. Steps count updates, not
// elapsed time, so the animation runs slower when frames fall short of the target rate.
float BodyAnimator::StepSize() const {
    float frames = m_Animation ? m_Animation->Duration * AppFramerate() : 0.0f;
    // A zero duration would step by infinity (NaN once wrapped): such an animation simply runs to its end.
    return frames > 0.0f ? 1.0f / frames : 1.0f;
}

// Without looping, progress holds at 1 while m_IsPlaying stays true, so ApplyUpdate keeps applying
// the end pose.
float BodyAnimator::ClampedProgress(float value) const {
    if (!m_Animation)
        return 0.0f;
    if (m_Animation->IsLoop)
        return KavoUtils::MathUtil::WrappedPeriodic(value, 1.0f, 0.5f);
    return std::clamp(value, 0.0f, 1.0f);
}

// Leaves m_IsPlaying as it was. The animation is stored first because ClampedProgress reads it,
// and blend keeps the parts from jumping to the new pose.
void BodyAnimator::SetAnimation(std::shared_ptr<BodyAnimation> animation) {
    m_Animation = std::move(animation);
    m_Progress = ClampedProgress(0.0f);
    ApplyCurves(true);
}

void BodyAnimator::Play() {
    if (m_Animation)
        m_IsPlaying = true;
}

// Reaches the parts only at the next ApplyCurves.
void BodyAnimator::Jump(float progress) {
    m_Progress = ClampedProgress(progress);
}

void BodyAnimator::ApplyUpdate() {
    Step();
    ApplyCurves(m_Animation && m_Animation->AlwaysBlend);
}

void BodyAnimator::Step() {
    if (m_IsPlaying)
        m_Progress = ClampedProgress(m_Progress + StepSize());
}

BodyPartAnimator* BodyAnimator::GetAnimator(BodyPartKey key) {
    // Gathered once, on the first request; parts or animators added later are not picked up.
    if (!m_AnimatorsGathered) {
        m_AnimatorsGathered = true;
        for (BodyPart* part : BodyParts())
            m_AnimatorsByBodyPartKey[part->Key()] = part->GetNode().GetComponent<BodyPartAnimator>();
    }
    auto found = m_AnimatorsByBodyPartKey.find(key);
    return found == m_AnimatorsByBodyPartKey.end() ? nullptr : found->second.Get();
}

void BodyAnimator::ApplyCurves(bool blend) {
    if (!m_Animation)
        return;
    // The local copy keeps the animation alive through the loop even if m_Animation is replaced
    // meanwhile.
    std::shared_ptr<BodyAnimation> animation = m_Animation;
    for (const BodyAnimationCurve& curve : animation->Curves)
        if (BodyPartAnimator* animator = GetAnimator(curve.PartKey))
            animator->ApplyCurve(curve, m_Progress, blend);
}

void BodyAnimator::ResetRestingState() {
    Stop();
    m_Animation.reset();
    if (Torso* torso = GetTorso())
        torso->SetLocalRestingRadius(torso->LocalBaseRadius());
    for (BodyPart* part : BodyParts())
        part->SetLocalRestingRotation(0.0f);
}

BodyPart* BodyPartAnimator::GetBodyPart() {
    return Engine::CachedOnNode(m_BodyPart, GetNode());
}

// Starts from the actual pose, so that the first unblended swivel shifts the part by the right
// difference. Rotation 15 in a range of 30 gives 0.5.
void BodyPartAnimator::OnWake() {
    BodyPart* part = GetBodyPart();
    SwivelAmount = part ? SwivelFromLocalRotation(part->LocalRotation()) : 0.0f;
}

void BodyPartAnimator::ApplyCurve(const BodyAnimationCurve& curve, float t, bool blend) {
    float value = curve.Evaluate(t);
    if (curve.MotionKey == BodyPartMotionKey::Stretch)
        ApplyStretch(value, blend);
    else if (curve.MotionKey == BodyPartMotionKey::Swivel)
        ApplySwivel(value, blend);
}

void BodyPartAnimator::ApplySwivel(float amount, bool blend) {
    BodyPart* part = GetBodyPart();
    // A fixed part has no swivel to speak of and stays at rest.
    if (!part || part->IsFixed())
        return;
    float range = part->AngularRange();
    float old = SwivelAmount;
    SwivelAmount = amount;
    part->SetLocalRestingRotation(range * amount);
    // Shifting by the difference keeps whatever offset the part has from its rest. With a range of
    // 40, going from 0.25 to 0.5 moves the rest from 10 to 20, and a part at 13 goes to 23.
    if (!blend)
        part->SetLocalRotation(KavoUtils::MathUtil::WrappedAngle(part->LocalRotation() + range * amount - range * old));
}

float BodyPartAnimator::LocalRotationFromSwivel(float swivel) {
    BodyPart* part = GetBodyPart();
    return part ? part->AngularRange() * swivel : 0.0f;
}

float BodyPartAnimator::SwivelFromLocalRotation(float rotation) {
    BodyPart* part = GetBodyPart();
    return part && !part->IsFixed() ? rotation / part->AngularRange() : 0.0f;
}

Torso* TorsoAnimator::GetTorso() {
    return dynamic_cast<Torso*>(GetBodyPart());
}

// With an end point at 1.0 and a range of 0.5, a stretch of -0.4 gives 0.8; StretchFromLocalRadius
// turns 0.8 back into -0.4.
float TorsoAnimator::LocalRadiusFromStretch(float stretch) {
    Torso* torso = GetTorso();
    return torso ? torso->LocalEndPoint().y + torso->RadialRange() * stretch : 0.0f;
}

float TorsoAnimator::StretchFromLocalRadius(float radius) {
    Torso* torso = GetTorso();
    if (!torso || torso->RadialRange() == 0.0f)
        return 0.0f;
    return (radius - torso->LocalEndPoint().y) / torso->RadialRange();
}

void TorsoAnimator::OnWake() {
    BodyPartAnimator::OnWake();
    if (Torso* torso = GetTorso())
        StretchAmount = StretchFromLocalRadius(torso->LocalRadius());
}

void TorsoAnimator::ApplyStretch(float amount, bool blend) {
    Torso* torso = GetTorso();
    if (!torso)
        return;
    // Must be computed before StretchAmount is overwritten below, or the difference would be zero.
    float oldRadius = LocalRadiusFromStretch(StretchAmount);
    float newRadius = LocalRadiusFromStretch(amount);
    StretchAmount = amount;
    torso->SetLocalRestingRadius(newRadius);
    if (!blend)
        torso->SetLocalRadius(torso->LocalRadius() + newRadius - oldRadius);
}

void AnimatedBodyBehaviour::OnActivate() {
    BodyBehaviour::OnActivate();
    Puppet* puppet = GetPuppet();
    BodyAnimator* animator = puppet ? puppet->GetBodyAnimator() : nullptr;
    if (!Animation || !animator)
        return;
    // The animation has to be set before Play, which does nothing without one.
    animator->SetAnimation(Animation);
    animator->Jump(animator->ClampedProgress(0.0f));
    animator->ApplyCurves(true);
    animator->Play();
}

void AnimatedBodyBehaviour::ApplyUpdate() {
    // Tracking runs first, so its pulls are aimed before this frame's resting poses are set.
    TrackFaceExpression(BodyMotionMarkerKey());
    Puppet* puppet = GetPuppet();
    if (BodyAnimator* animator = puppet ? puppet->GetBodyAnimator() : nullptr)
        animator->ApplyUpdate();
}

void AnimatedBodyBehaviour::OnDeactivate() {
    BodyBehaviour::OnDeactivate();
    Puppet* puppet = GetPuppet();
    if (BodyAnimator* animator = puppet ? puppet->GetBodyAnimator() : nullptr) {
        animator->Stop();
        // The animator lets go of the animation here, but this behaviour keeps its own pointer and
        // can be activated again.
        animator->ResetRestingState();
    }
}

}  // namespace Pudlet::BabyPuppet
