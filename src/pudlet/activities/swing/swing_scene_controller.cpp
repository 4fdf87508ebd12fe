/*
 * Drives the swing scene each frame and chooses the puppet's face, mood and gaze. An update moves
 * the seat and the ropes first, and the steps after that read the seat's new velocity, energy and
 * position for limb lag, rest timeout, mood and look target. The handlers for seat and scenery
 * events switch the face, and the current face's name then acts as shared state: later handlers
 * and updates test it to decide whether they may act. A missing seat, rope set or puppet only
 * skips the work that needs it.
 */
#include "pudlet/activities/swing/swing_scene_controller.h"

#include <cmath>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_background.h"
#include "pudlet/activities/swing/swing_fence.h"
#include "pudlet/activities/swing/swing_sound_controller.h"
#include "pudlet/activities/swing/swing_trigger.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/point_mass_physics.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingSceneController, "Pudlet.Swing.SwingSceneController");

namespace {

constexpr const char* IDLE = "Idle";
// Shares of the pull strength for the torso, the legs and the other parts as they trail the seat.
constexpr float LAG_STRENGTH = 3;
constexpr float TORSO_SHARE = 0.7f;
constexpr float LEG_SHARE = 0.25f;

}  // namespace

void SwingSceneController::Describe(Engine::Schema<SwingSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("TimeToWaitBetweenTriggers", &SwingSceneController::TimeToWaitBetweenTriggers);
    schema.Field("Swing", &SwingSceneController::m_Swing);
    schema.Field("Ropes", &SwingSceneController::m_Ropes);
    schema.Field("Background", &SwingSceneController::m_Background);
    schema.Field("Fence", &SwingSceneController::m_Fence);
}

SwingSceneController* SwingSceneController::Current() {
    // A cast of null gives null, so callers see the same result for no current controller and for
    // one of another activity.
    return dynamic_cast<SwingSceneController*>(Activity::ActivitySceneController::Current());
}

Swing* SwingSceneController::GetSwing() {
    return Engine::CachedInChildren(m_Swing, GetNode(), true);
}

KavoPhysics* SwingSceneController::GetRopes() {
    return Engine::CachedInChildren(m_Ropes, GetNode(), true);
}

SwingBackground* SwingSceneController::GetBackground() {
    return Engine::CachedInChildren(m_Background, GetNode(), true);
}

SwingFence* SwingSceneController::GetFence() {
    return Engine::CachedInChildren(m_Fence, GetNode(), true);
}

Engine::Node* SwingSceneController::LookTarget() {
    if (!m_LookTarget) {
        Swing* swing = GetSwing();
        // The target becomes a sibling of the seat, not its child, so it does not inherit the
        // seat's own movement. Without a seat it hangs under this controller's node.
        Engine::Node& target = Engine::Node::Create("LookTarget", swing ? swing->GetNode().Parent() : &GetNode());
        target.SetLocalPosition({0, 1, 0});
        // Assign the reference before the update call, because UpdateLookTarget returns at once
        // while it is empty and the new node would keep its starting x.
        m_LookTarget = &target;
        UpdateLookTarget();
    }
    return m_LookTarget.Get();
}

void SwingSceneController::SetTargetNode(Engine::Node* node) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(node);
}

bool SwingSceneController::IsCurrentFaceBehaviour(const std::string& name) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PuppetBehaviour* face = puppet ? puppet->FaceBehaviour() : nullptr;
    return face && face->GetNode().Name() == name;
}

bool SwingSceneController::IsCurrentFaceBehaviour(SwingEvent event) {
    return IsCurrentFaceBehaviour(GetFaceBehaviourName(event));
}

void SwingSceneController::SetFaceBehaviour(SwingEvent event, bool retrigger) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // An event whose face is already current does not reach the puppet unless retrigger is set.
    if (puppet && (retrigger || !IsCurrentFaceBehaviour(event)))
        puppet->SetFaceBehaviour(GetFaceBehaviourName(event));
}

void SwingSceneController::OnStart() {
    // Elapsed starts at 0, so the first timeout needs 5 s of rest without the cool-down.
    m_Timeout = SwingTimeout{TIMEOUT_DELAY, TIMEOUT_DURATION, 0};
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(BabyPuppet::MoodKey::High);
}

void SwingSceneController::OnUpdate() {
    if (Swing* swing = GetSwing())
        swing->UpdatePhysics();
    if (KavoPhysics* ropes = GetRopes()) {
        ropes->UpdatePhysics();
        ropes->UpdateLinkRendering();
    }
    UpdateParts();
    UpdateTimeout();
    UpdateTriggers();
    UpdateMood();
    UpdateLookTarget();
    UpdateDistraction();
}

void SwingSceneController::UpdateParts() {
    Swing* swing = GetSwing();
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!swing || !puppet)
        return;
    BabyPuppet::PullController* pull = puppet->GetPullController();
    BabyPuppet::PullTorsoController* torso = puppet->GetPullTorsoController();
    BabyPuppet::PullBodyPartController* parts = puppet->GetPullBodyPartController();
    if (!pull || !torso || !parts)
        return;
    // The target is the part's end point moved back by the seat's velocity. If that lies further
    // from the resting end point than the limit, the excess is given back along the velocity. With
    // the part at rest, v = (2, 0) and a limit of 1.5, the target (-2, 0) is 0.5 too far and
    // becomes (-1.5, 0).
    Engine::Vector2 v = swing->Velocity;
    float k = LAG_STRENGTH * pull->Strength();
    float limit = pull->DistanceLimit();
    for (BabyPuppet::BodyPart* part : puppet->BodyParts()) {
        Engine::Vector2 target = part->EndPoint() - v;
        float beyond = glm::length(target - part->RestingEndPoint()) - limit;
        if (beyond > 0.0f)
            target += Engine::Math::Normalize(v) * beyond;
        // A pull strength of 2 makes k = 6, so the torso is pulled with 4.2, a leg with 1.5 and
        // other parts with 6. The torso has its own controller and must be told apart before the
        // general case.
        if (dynamic_cast<BabyPuppet::Torso*>(part))
            torso->PullTowardPoint(target, TORSO_SHARE * k);
        else if (dynamic_cast<BabyPuppet::Leg*>(part))
            parts->PullPartTowardPoint(*part, target, LEG_SHARE * k);
        else
            parts->PullPartTowardPoint(*part, target, k);
    }
}

void SwingSceneController::UpdateTimeout() {
    Swing* swing = GetSwing();
    bool resting =
        swing && !swing->IsDragging() && swing->IsStopped() && !IsCurrentFaceBehaviour(SwingEvent::OnTriggerTouchBegan);
    // Movement wipes out rest gathered so far but keeps a running cool-down: 3 s falls back to 0,
    // while -0.4 s stays and goes on counting at the next rest.
    if (resting)
        m_Timeout.Elapsed += Engine::Time::DeltaTime();
    else
        m_Timeout.Elapsed = std::min(m_Timeout.Elapsed, 0.0f);
    if (m_Timeout.Elapsed >= m_Timeout.Delay) {
        OnSwingTimeout();
        // Starting again from -1 means that 6 s of rest must pass before the next timeout.
        m_Timeout.Elapsed = -m_Timeout.Duration;
    }
}

void SwingSceneController::UpdateTriggers() {
    TimeSinceLastTrigger += Engine::Time::DeltaTime();
}

// Energy 0 gives mood 4, 0.1 gives 2.62 and so 3, and 0.5 gives 0.25 and so 0; the mood drops
// early in the swing's range.
int SwingSceneController::MoodFor(float e) {
    // The default rounding mode takes halves to the even neighbour.
    return static_cast<int>(std::nearbyint(KavoEasing::Quartic::EaseOut(4, 0, e)));
}

// Rises as steeply as the mood falls: an energy of 0.5 already gives 0.9375.
float SwingSceneController::PanicFor(float e) {
    return KavoEasing::Quartic::EaseOut(0, 1, e);
}

void SwingSceneController::UpdateMood() {
    Swing* swing = GetSwing();
    BabyPuppet::Puppet* puppet = GetPuppet();
    // Energy sets the mood only under the touch-began face; under other faces the moods set by the
    // event handlers stay in place.
    if (!swing || !puppet || !IsCurrentFaceBehaviour(SwingEvent::OnSwingTouchBegan))
        return;
    float e = swing->PotentialEnergyNormalized();
    puppet->PanicLevel = PanicFor(e);
    puppet->SetMood(MoodFor(e));
}

void SwingSceneController::UpdateLookTarget() {
    Swing* swing = GetSwing();
    if (!swing || !m_LookTarget)
        return;
    // Only x follows the seat, at half its world position, so a seat at x = 3 puts the target at
    // 1.5. Height and depth are kept.
    Engine::Vector3 position = m_LookTarget->Position();
    position.x = swing->GetNode().Position().x * 0.5f;
    m_LookTarget->SetPosition(position);
}

void SwingSceneController::UpdateDistraction() {
    Swing* swing = GetSwing();
    if (!swing || !swing->IsDragging() || !IsCurrentFaceBehaviour(SwingEvent::OnTriggerEnter))
        return;
    // TimeSinceDistractionBegan holds a moment on the real-time clock, not a duration. With a
    // start at 20 s, 21.4 s is still too early and 21.6 s ends the distraction.
    if (static_cast<float>(Engine::Time::RealTimeSinceStartup()) - TimeSinceDistractionBegan > DISTRACTION_TIME) {
        SetTargetNode(LookTarget());
        // This face lets UpdateMood work again and also makes the test above fail from the next
        // frame on.
        SetFaceBehaviour(SwingEvent::OnSwingTouchBegan);
    }
}

void SwingSceneController::OnSwingTouchBegan() {
    SetTargetNode(LookTarget());
    SetFaceBehaviour(SwingEvent::OnSwingTouchBegan);
}

void SwingSceneController::OnSwingTapEnded() {
    SetFaceBehaviour(SwingEvent::OnSwingTapEnded);
}

void SwingSceneController::OnSwingDragEnded() {
    if (SwingSoundController* sounds = SwingSoundController::Instance())
        sounds->Swish();
    SetFaceBehaviour(SwingEvent::OnSwingDragEnded);
}

void SwingSceneController::OnSwingSlow() {
    Swing* swing = GetSwing();
    if (swing && swing->WasDragged)
        SetFaceBehaviour(SwingEvent::OnSwingSlow);
}

void SwingSceneController::OnSwingStop() {
    Swing* swing = GetSwing();
    // A reaction to touched scenery is not cut short by the seat coming to rest;
    // OnFaceBehaviourComplete ends it.
    if (!swing || !swing->WasDragged || IsCurrentFaceBehaviour(SwingEvent::OnTriggerTouchBegan))
        return;
    SetTargetNode(nullptr);
    SetFaceBehaviour(SwingEvent::OnSwingStop);
}

void SwingSceneController::OnSwingTimeout() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    // The mood is raised only on entering the timeout face. Further timeouts repeat the face and
    // leave the mood alone.
    if (puppet && !IsCurrentFaceBehaviour(SwingEvent::OnSwingTimeout))
        puppet->SetMood(BabyPuppet::MoodKey::VeryHigh);
    SetTargetNode(nullptr);
    SetFaceBehaviour(SwingEvent::OnSwingTimeout, true);
}

void SwingSceneController::OnSwingTriggerEnter(SwingTrigger& trigger) {
    // The gaze moves to the scenery even while the drag-ended face holds; mood, face and
    // distraction clock are then left untouched.
    SetTargetNode(&trigger.GetNode());
    if (IsCurrentFaceBehaviour(SwingEvent::OnSwingDragEnded))
        return;
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetMood(BabyPuppet::MoodKey::VeryHigh);
    SetFaceBehaviour(SwingEvent::OnTriggerEnter);
    TimeSinceDistractionBegan = static_cast<float>(Engine::Time::RealTimeSinceStartup());
}

void SwingSceneController::OnSwingTriggerTouchBegan(SwingTrigger& trigger) {
    Swing* swing = GetSwing();
    // The face reacts only with the seat released and slow or stopped, while the gaze below
    // follows the touch in either case. Retriggering lets a second touch set the same face again.
    if (swing && !swing->IsDragging() && (swing->Motion() == SwingMotion::Slow || swing->Motion() == SwingMotion::Stop))
        SetFaceBehaviour(SwingEvent::OnTriggerTouchBegan, true);
    SetTargetNode(&trigger.GetNode());
}

void SwingSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour&) {
    // UpdateTimeout does not count while this face is current, so going back to idle is what lets
    // the rest timeout run again.
    if (IsCurrentFaceBehaviour(SwingEvent::OnTriggerTouchBegan)) {
        if (BabyPuppet::Puppet* puppet = GetPuppet())
            puppet->SetFaceBehaviour(IDLE);
    }
}

// Pokes and body behaviours have no effect on the swing.
void SwingSceneController::OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour&) {}

void SwingSceneController::OnPokePuppet(BabyPuppet::Puppet&) {}

}  // namespace Pudlet::Swing
