/*
 * Moves the body on each update in an idle, an avoiding or a reaching manner, on top of shared
 * face tracking. Motion leaves here as pulls on the torso and arms through the puppet's pull
 * controllers and, when reaching, also as resting poses that ease toward goals. The derived
 * updates run the base first, which follows the face while an expression plays out or in. Reaching
 * then computes its goals, applies them and adds a periodic pull on the torso. A missing puppet,
 * controller or part makes the step that needs it do nothing.
 */
#include "pudlet/puppet/body_behaviour.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_animator.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/face/face_animator.h"
#include "pudlet/puppet/face/face_expression.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::BabyPuppet {

using Engine::Math::TWO_PI;
constexpr Engine::Vector2 UP{0.0f, 1.0f};
constexpr Engine::Vector2 RIGHT{1.0f, 0.0f};
// Face tracking: how far the torso follows the face, and how quickly the response saturates.
constexpr float TRACK_TORSO_REACH = 0.3f;
// The response peaks once the face moves 0.006 in one update, as 0.006 * 50 / 0.3 = 1.
constexpr float TRACK_TORSO_GAIN = 50.0f;
// The arms peak sooner, at a face movement of 0.002.
constexpr float TRACK_ARM_GAIN = 500.0f;
constexpr float TRACK_ARM_STRENGTH = 0.1f;
// UpdateArm uses 1 plus this as a frequency factor, so the right arm flaps 1.333 times as fast as
// the left and the two drift in and out of step.
constexpr float RIGHT_ARM_PHASE = 0.333f;

ENGINE_REGISTER(BodyBehaviour, "Pudlet.BabyPuppet.BodyBehaviour");
ENGINE_REGISTER(IdleBodyBehaviour, "Pudlet.BabyPuppet.IdleBodyBehaviour");
ENGINE_REGISTER(AvoidBodyBehaviour, "Pudlet.BabyPuppet.AvoidBodyBehaviour");
ENGINE_REGISTER(ReachBodyBehaviour, "Pudlet.BabyPuppet.ReachBodyBehaviour");

namespace {
float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}
}  // namespace

void BodyBehaviour::Describe(Engine::Schema<BodyBehaviour>& schema) {
    schema.Base<PuppetBehaviour>();
}

void IdleBodyBehaviour::Describe(Engine::Schema<IdleBodyBehaviour>& schema) {
    schema.Base<BodyBehaviour>();
    schema.Field("BobAmplitude", &IdleBodyBehaviour::BobAmplitude);
    schema.Field("BobFrequency", &IdleBodyBehaviour::BobFrequency);
    schema.Field("BobPhase", &IdleBodyBehaviour::BobPhase);
}

void AvoidBodyBehaviour::Describe(Engine::Schema<AvoidBodyBehaviour>& schema) {
    schema.Base<BodyBehaviour>();
    schema.Field("PersonalSpace", &AvoidBodyBehaviour::PersonalSpace);
    schema.Field("PanicFrequency", &AvoidBodyBehaviour::PanicFrequency);
    schema.Field("PanicArmsAmount", &AvoidBodyBehaviour::PanicArmsAmount);
    schema.Field("PanicTorsoAmount", &AvoidBodyBehaviour::PanicTorsoAmount);
}

// The stretch target and the two frame counters are left out, being working state of the updates.
void ReachBodyBehaviour::Describe(Engine::Schema<ReachBodyBehaviour>& schema) {
    schema.Base<BodyBehaviour>();
    schema.Field("Response", &ReachBodyBehaviour::Response);
    schema.Field("BodyStretch", &ReachBodyBehaviour::BodyStretch);
    schema.Field("FullBodyLeanDistance", &ReachBodyBehaviour::FullBodyLeanDistance);
    schema.Field("FullBodyStretchDistance", &ReachBodyBehaviour::FullBodyStretchDistance);
    schema.Field("ArmRaiseRatio", &ReachBodyBehaviour::ArmRaiseRatio);
    schema.Field("ArmWagAmplitude", &ReachBodyBehaviour::ArmWagAmplitude);
    schema.Field("ArmWagPeriodInFrames", &ReachBodyBehaviour::ArmWagPeriodInFrames);
    schema.Field("PullIntervalInFrames", &ReachBodyBehaviour::PullIntervalInFrames);
    schema.Field("PullDurationInFrames", &ReachBodyBehaviour::PullDurationInFrames);
    schema.Field("PullStrength", &ReachBodyBehaviour::PullStrength);
}

// Base

float BodyBehaviour::Strength() {
    Puppet* puppet = GetPuppet();
    PullController* pull = puppet ? puppet->GetPullController() : nullptr;
    return pull ? pull->Strength() : 0.0f;
}

// Also scales the avoiding lean and the arm flaps, so at 0 both lose their reach.
float BodyBehaviour::DistanceLimit() {
    Puppet* puppet = GetPuppet();
    PullController* pull = puppet ? puppet->GetPullController() : nullptr;
    return pull ? pull->DistanceLimit() : 0.0f;
}

FacePartKey BodyBehaviour::BodyMotionMarkerKey() {
    Puppet* puppet = GetPuppet();
    FaceExpression* expression = puppet ? puppet->GetFaceExpression() : nullptr;
    return expression ? expression->MotionMarkerKey : FacePartKey::Mouth;
}

void BodyBehaviour::ApplyUpdate() {
    TrackFaceExpression(BodyMotionMarkerKey());
}

void BodyBehaviour::TrackFaceExpression(FacePartKey key) {
    if (!IsTrackFaceExpressionEnabled)
        return;
    Puppet* puppet = GetPuppet();
    FaceAnimator* animator = puppet ? puppet->GetFaceAnimator() : nullptr;
    Engine::Vector2 p = animator ? animator->GetSocketDisplacement(key) : Engine::Vector2(0.0f);
    // Only the change since the last tracked update counts, so a face held still draws the body to
    // its rest however far the face is displaced. The stored displacement is not updated while
    // tracking is off.
    float dy = p.y - TrackedFacePartDisplacement.y;
    TrackedFacePartDisplacement = p;
    TrackFaceExpressionWithTorso(dy);
    TrackFaceExpressionWithArm(ArmLeft(), dy);
    TrackFaceExpressionWithArm(ArmRight(), dy);
}

void BodyBehaviour::TrackFaceExpressionWithTorso(float dy) {
    Puppet* puppet = GetPuppet();
    Torso* torso = GetTorso();
    PullTorsoController* pull = puppet ? puppet->GetPullTorsoController() : nullptr;
    if (!torso || !pull)
        return;
    // A rise of 0.003 gives 0.5 after the gain, which eases to half the reach, so the tip is
    // pulled toward 0.15 above its rest.
    float a = KavoEasing::Sine::EaseInOut(0.0f, TRACK_TORSO_REACH,
                                          Clamp01(std::abs(dy) * TRACK_TORSO_GAIN / TRACK_TORSO_REACH));
    pull->PullTowardPoint(torso->CalculateRestingEndPoint() + a * Engine::Math::Sign(dy) * UP, Strength());
}

void BodyBehaviour::TrackFaceExpressionWithArm(BodyPart* arm, float dy) {
    Puppet* puppet = GetPuppet();
    PullBodyPartController* pull = puppet ? puppet->GetPullBodyPartController() : nullptr;
    if (!arm || !pull)
        return;
    float a = KavoEasing::Sine::EaseInOut(0.0f, 1.0f, Clamp01(std::abs(dy) * TRACK_ARM_GAIN));
    // The sign is the reverse of the torso's: when the face rises, the arms are pulled down.
    pull->PullPartTowardPoint(*arm, arm->CalculateRestingEndPoint() - a * Engine::Math::Sign(dy) * UP,
                              Strength() * TRACK_ARM_STRENGTH);
}

// Tracking stays on from here until an expression has finished playing in.
void BodyBehaviour::OnFaceExpressionWillPlayOut(FaceExpression&) {
    IsTrackFaceExpressionEnabled = true;
}

void BodyBehaviour::OnFaceExpressionWillPlayIn(FaceExpression&) {
    IsTrackFaceExpressionEnabled = true;
}

void BodyBehaviour::OnFaceExpressionDidFinishIn(FaceExpression&) {
    IsTrackFaceExpressionEnabled = false;
}

void BodyBehaviour::NotifyBehaviourComplete() {
    if (Puppet* puppet = GetPuppet())
        puppet->NotifyObservers([this](IPuppetObserver& observer) { observer.OnBodyBehaviourComplete(*this); });
}

// Idle

void IdleBodyBehaviour::ApplyUpdate() {
    BodyBehaviour::ApplyUpdate();
    UpdateTorso();
}

void IdleBodyBehaviour::UpdateTorso() {
    if (Torso* torso = GetTorso())
        UpdateBob(torso->CalculateRestingEndPoint(), TimeSinceEnabled());
}

void IdleBodyBehaviour::UpdateBob(Engine::Vector2 origin, float seconds) {
    Puppet* puppet = GetPuppet();
    PullTorsoController* pull = puppet ? puppet->GetPullTorsoController() : nullptr;
    if (!pull)
        return;
    // With amplitude 0.1, frequency 0.5 and phase 1 this makes one bob a second and peaks at 0.1
    // after 0.25 seconds.
    float bob = BobAmplitude * std::sin(TWO_PI * (BobPhase + 1.0f) * BobFrequency * seconds);
    pull->PullTowardPoint(origin + bob * UP, Strength());
}

// Avoid

void AvoidBodyBehaviour::ApplyUpdate() {
    BodyBehaviour::ApplyUpdate();
    UpdateTorso();
    UpdateArms();
}

// Without panic there is no sway. At a frequency of 2 the offset swings right and left once every
// half second.
Engine::Vector2 AvoidBodyBehaviour::TargetPointOffset() {
    Puppet* puppet = GetPuppet();
    float panic = puppet ? puppet->PanicLevel : 0.0f;
    return RIGHT * PanicTorsoAmount * panic * std::sin(TWO_PI * PanicFrequency * Engine::Time::Now());
}

float AvoidBodyBehaviour::PanicAmplitude() {
    Puppet* puppet = GetPuppet();
    float panic = puppet ? puppet->PanicLevel : 0.0f;
    return PanicArmsAmount * panic * DistanceLimit();
}

void AvoidBodyBehaviour::UpdateTorso() {
    Puppet* puppet = GetPuppet();
    Face* face = GetFace();
    Torso* torso = GetTorso();
    PullTorsoController* pull = puppet ? puppet->GetPullTorsoController() : nullptr;
    if (!face || !torso || !pull)
        return;
    Engine::Vector2 v = face->Position() - TargetPoint();
    float m = glm::length(v);
    // Leaving here also covers a PersonalSpace of 0, which keeps the division below from meeting
    // zero.
    if (m >= PersonalSpace)
        return;
    // A face exactly on the target has no direction to flee in, so the pull then goes to the
    // current tip.
    Engine::Vector2 u = m > 0.0f ? v / m : Engine::Vector2(0.0f);
    // Halfway in, at 1.25 of 2.5 units, the lean is half the distance limit, and it grows as the
    // target comes nearer.
    float a = KavoEasing::Sine::EaseInOut(0.0f, DistanceLimit(), Clamp01(1.0f - m / PersonalSpace));
    // Aims from the current tip rather than the resting one, so a torso that has already leaned is
    // still pushed onward.
    pull->PullTowardPoint(torso->EndPoint() + a * u, Strength());
}

void AvoidBodyBehaviour::UpdateArms() {
    UpdateArm(ArmLeft(), 0.0f);
    UpdateArm(ArmRight(), RIGHT_ARM_PHASE);
}

void AvoidBodyBehaviour::UpdateArm(BodyPart* arm, float phaseOffset) {
    Puppet* puppet = GetPuppet();
    PullBodyPartController* pull = puppet ? puppet->GetPullBodyPartController() : nullptr;
    if (!arm || !pull)
        return;
    // The absolute value taken below keeps the arms at or above their rest and doubles the beat:
    // at a PanicFrequency of 2 the left arm rises four times a second.
    float s = std::sin((phaseOffset + 1.0f) * TWO_PI * Engine::Time::Now() * PanicFrequency);
    pull->PullPartTowardPoint(*arm, arm->CalculateRestingEndPoint() + PanicAmplitude() * std::abs(s) * UP, Strength());
}

// Reach

std::map<BodyPartKey, float>& ReachBodyBehaviour::RotationTargetsByBodyPart() {
    if (m_RotationTargets.empty())
        m_RotationTargets = {{BodyPartKey::ArmLeft, 0.0f}, {BodyPartKey::ArmRight, 0.0f}, {BodyPartKey::Torso, 0.0f}};
    return m_RotationTargets;
}

// Holds the wag apart from the goals; the torso has no entry and follows its goal alone.
std::map<BodyPartKey, float>& ReachBodyBehaviour::RotationOffsetsByBodyPart() {
    if (m_RotationOffsets.empty())
        m_RotationOffsets = {{BodyPartKey::ArmLeft, 0.0f}, {BodyPartKey::ArmRight, 0.0f}};
    return m_RotationOffsets;
}

void ReachBodyBehaviour::ApplyUpdate() {
    BodyBehaviour::ApplyUpdate();
    // Read once so that the steps below share one point. Both reach steps must come before
    // ApplyReach, which uses their goals.
    Engine::Vector2 target = TargetPoint();
    ReachWithArms(target);
    ReachWithTorso(target);
    ApplyReach();
    UpdatePull(target);
}

float ReachBodyBehaviour::ReachWithArm(BodyPart& arm, Engine::Vector2 target) {
    Engine::Vector2 e = arm.EndPoint() - arm.Position();
    Engine::Vector2 v = target - arm.Position();
    float length = arm.EndPointLength();
    // The reach fades in until the target is one arm's length away, so a target right at the arm's
    // base causes no sudden turn. An arm of zero length skips the fade.
    float k = KavoEasing::Sine::EaseInOut(0.0f, 1.0f, length > 0.0f ? Clamp01(glm::length(v) / length) : 1.0f);
    // The angle from the arm's current direction to the target, added to its current rotation, is
    // the local rotation that would point at the target.
    float phi = KavoUtils::MathUtil::WrappedAngle(
        KavoUtils::MathUtil::SignedAngle(Engine::Vector3(e, 0.0f), Engine::Vector3(v, 0.0f)) + arm.LocalRotation());
    // With phi at 70 and a range of 45 the goal is 45; a target at half the arm's length halves
    // that to 22.5.
    return k * Engine::Math::Sign(phi) * std::min(std::abs(phi), arm.AngularRange());
}

void ReachBodyBehaviour::ReachWithArms(Engine::Vector2 target) {
    BodyPart* left = ArmLeft();
    BodyPart* right = ArmRight();
    // Both arms are needed, because an arm that does not reach takes its goal from the other. If
    // one is missing, the previous goals stay in force.
    if (!left || !right)
        return;
    float a = ReachWithArm(*left, target);
    float b = ReachWithArm(*right, target);
    // Kept at 1 or more because it is a divisor below. With 20 frames and an amplitude of 10,
    // frame 5 is the peak: 10 * sin(5 * TWO_PI / 20) = 10.
    float period = static_cast<float>(std::max(1, ArmWagPeriodInFrames));
    FramesWagging = static_cast<int>(
        KavoUtils::MathUtil::WrappedPeriodic(static_cast<float>(FramesWagging + 1), period, period / 2.0f));
    float wag = ArmWagAmplitude * std::sin(static_cast<float>(FramesWagging) * TWO_PI / period);
    auto& goals = RotationTargetsByBodyPart();
    auto& offsets = RotationOffsetsByBodyPart();
    // The left arm reaches until the target passes the right arm's socket. After that it turns the
    // opposite way by ArmRaiseRatio of the right arm's reach, so 40 becomes -14 at 0.35. With the
    // target between the sockets both arms reach and wag in opposite directions.
    bool leftReaches = target.x < right->Socket()->Position().x;
    goals[BodyPartKey::ArmLeft] = leftReaches ? a : -(b * ArmRaiseRatio);
    offsets[BodyPartKey::ArmLeft] = leftReaches ? wag : 0.0f;
    bool rightReaches = target.x > left->Socket()->Position().x;
    goals[BodyPartKey::ArmRight] = rightReaches ? b : -(a * ArmRaiseRatio);
    offsets[BodyPartKey::ArmRight] = rightReaches ? -wag : 0.0f;
}

void ReachBodyBehaviour::ReachWithTorso(Engine::Vector2 target) {
    Torso* torso = GetTorso();
    if (!torso)
        return;
    Engine::Vector2 e = torso->EndPoint() - torso->Position();
    float lean = KavoEasing::Sine::EaseInOut(0.0f, 1.0f, Clamp01(glm::length(e) / FullBodyLeanDistance));
    float phi = KavoUtils::MathUtil::WrappedAngle(
        KavoUtils::MathUtil::SignedAngle(Engine::Vector3(e, 0.0f), Engine::Vector3(target - torso->Position(), 0.0f)) +
        torso->LocalRotation());
    RotationTargetsByBodyPart()[BodyPartKey::Torso] =
        lean * Engine::Math::Sign(phi) * std::min(std::abs(phi), torso->AngularRange());
    // Positive when the target lies beyond the tip along the torso's axis, which stretches the
    // torso; a negative value squashes it.
    float d = glm::dot(target - torso->EndPoint(), torso->RadialAxis());
    float stretch = KavoEasing::Sine::EaseInOut(0.0f, 1.0f, Clamp01(std::abs(d / FullBodyStretchDistance)));
    // This is an offset from the base radius. A d of 0.35 against 0.7 eases to 0.5, so a
    // BodyStretch of 0.2 and a radial range of 0.5 give 0.05.
    TorsoStretchTarget = BodyStretch * Engine::Math::Sign(d) * stretch * torso->RadialRange();
}

void ReachBodyBehaviour::ApplyReach() {
    Puppet* puppet = GetPuppet();
    Torso* torso = GetTorso();
    // Without a torso the arms' resting rotations are not updated either.
    if (!puppet || !torso)
        return;
    float r = torso->LocalRestingRadius();
    // Covers a Response share of the remaining gap on each update, so the approach slows as it
    // nears the goal.
    torso->SetLocalRestingRadius(r + Response * (torso->LocalBaseRadius() + TorsoStretchTarget - r));
    auto& offsets = RotationOffsetsByBodyPart();
    for (const auto& [key, goal] : RotationTargetsByBodyPart()) {
        BodyPart* part = puppet->GetBodyPart(key);
        if (!part)
            continue;
        float g = goal;
        if (auto offset = offsets.find(key); offset != offsets.end())
            g = KavoUtils::MathUtil::WrappedAngle(g + offset->second);
        float rest = part->LocalRestingRotation();
        // At a Response of 0.1, a rest of 0 with a goal of 40 goes to 4, then 7.6. The gap is
        // wrapped so that a goal just across the wrap point is not approached the long way round.
        part->SetLocalRestingRotation(rest + Response * KavoUtils::MathUtil::WrappedAngle(g - rest));
    }
}

void ReachBodyBehaviour::UpdatePull(Engine::Vector2 target) {
    // The counter starts at 0, so the first update pulls at once. After that an interval of 30
    // skips 29 updates and pulls on the 30th, while an interval of 1 or less pulls on every
    // update.
    if (--FramesBeforePull > 0)
        return;
    FramesBeforePull = PullIntervalInFrames;
    ApplyPull(target);
}

void ReachBodyBehaviour::ApplyPull(Engine::Vector2 target) {
    Puppet* puppet = GetPuppet();
    if (PullTorsoController* pull = puppet ? puppet->GetPullTorsoController() : nullptr) {
        // A strength of 0.3 over 15 frames is passed on as 0.02 with a count of 15. The minimum of
        // 1 keeps a duration of 0 from dividing by zero.
        int frames = std::max(1, PullDurationInFrames);
        pull->PullTowardPoint(target, PullStrength / static_cast<float>(frames), frames);
    }
}

// ApplyReach leaves the resting radius and rotations altered, and without this reset they would
// outlast the behaviour. The reset also drops any animation the animator holds.
void ReachBodyBehaviour::OnDeactivate() {
    BodyBehaviour::OnDeactivate();
    Puppet* puppet = GetPuppet();
    if (BodyAnimator* animator = puppet ? puppet->GetBodyAnimator() : nullptr)
        animator->ResetRestingState();
}

}  // namespace Pudlet::BabyPuppet
