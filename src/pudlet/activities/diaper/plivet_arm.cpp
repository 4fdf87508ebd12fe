/*
 * Builds the arm once from cloned joints and line segments, then poses it by sliding a window of
 * path parameters along the current curve. ExtendArm sets a still pose and FollowPathAsync an
 * animated one; both end in PlaceArm, which lays the joints, then the segments between them, then
 * the hand on the tip. A held object becomes a child of the hand and so travels with it, until
 * DropObject returns it to its former parent.
 */
#include "pudlet/activities/diaper/plivet_arm.h"

#include <algorithm>
#include <cmath>

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/line_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/diaper/path_controller.h"
#include "pudlet/activities/diaper/timer_start.h"

namespace Pudlet::Diaper {

ENGINE_REGISTER(PlivetArm, "Pudlet.Diaper.PlivetArm");

constexpr float STRIPE_LIFT = 0.1f;  // units toward the camera
constexpr float HAND_LIFT = 1;
// Going backwards the arm stops at this extension, short of its default one.
constexpr float MIN_BACKWARDS_EXTENSION = 0.3f;

void PlivetArm::Describe(Engine::Schema<PlivetArm>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("PathController", &PlivetArm::PathController);
    schema.Field("PlivetHand", &PlivetArm::PlivetHand);
    schema.Field("PlivetArmJoint", &PlivetArm::PlivetArmJoint);
    schema.Field("PlivetArmSegment", &PlivetArm::PlivetArmSegment);
    schema.Field("ArmStripe", &PlivetArm::ArmStripe);
    schema.Field("ArmContainer", &PlivetArm::ArmContainer);
}

void PlivetArm::Initialize() {
    ArmJoints.clear();
    ArmSegments.clear();
    CreateArm();
}

void PlivetArm::CreateArm() {
    if (!ArmContainer || !PlivetArmJoint || !PlivetArmSegment)
        return;
    Engine::Vector3 origin = ArmContainer->Position();
    // The joints start stacked at the container, because PlaceArm leaves a joint alone until the
    // extension reaches it. Stripes go on joints 0, 4, 8 and so on up to 52.
    for (int i = 0; i < ARM_JOINT_COUNT; ++i) {
        Engine::Node& joint = Engine::Node::Clone(*PlivetArmJoint, ArmContainer.Get());
        joint.SetActive(true);
        joint.SetPosition(origin);
        ArmJoints.emplace_back(&joint);
        if (i % STRIPE_EVERY == 0 && ArmStripe) {
            Engine::Node& stripe = Engine::Node::Clone(*ArmStripe, &joint);
            stripe.SetActive(true);
            stripe.SetPosition(origin - Engine::Vector3(0, 0, STRIPE_LIFT));
        }
    }
    for (int i = 0; i < ARM_JOINT_COUNT - 1; ++i) {
        Engine::Node& segment = Engine::Node::Clone(*PlivetArmSegment, ArmContainer.Get());
        segment.SetActive(true);
        segment.SetLocalPosition(Engine::Vector3(0.0f));
        // Stored even when the clone has no line renderer, so that segment k still belongs to
        // joints k and k + 1.
        ArmSegments.emplace_back(segment.GetComponent<Engine::LineRenderer>());
    }
    ExtendArm(DEFAULT_ARM_EXTENSION);
}

void PlivetArm::PlaceArm(float extension) {
    if (!ArmContainer)
        return;
    float z = ArmContainer->Position().z;
    for (size_t i = 0; i < ArmJoints.size(); ++i) {
        // The tip sits at the extension itself and each later joint 0.02 further back. At 0.4,
        // joint 10 lies at 0.2, while joint 30 would be at -0.2 and keeps its last position.
        float t = extension - SEGMENT_LENGTH * static_cast<float>(i);
        if (t > 0 && ArmJoints[i] && PathController) {
            Engine::Vector2 p = PathController->PathPoint(t);
            ArmJoints[i]->SetPosition({p.x, p.y, z});
        }
    }
    for (size_t k = 0; k < ArmSegments.size() && k + 1 < ArmJoints.size(); ++k) {
        Engine::Node* a = ArmJoints[k].Get();
        Engine::Node* b = ArmJoints[k + 1].Get();
        if (!a || !b)
            continue;
        if (Engine::LineRenderer* line = ArmSegments[k].Get()) {
            line->SetPositions({a->Position(), b->Position()});
        }
        Engine::Vector3 d = b->Position() - a->Position();
        // Each joint turns toward the next one, back along the arm; an offset straight up gives 90
        // degrees. The last joint has no successor and gets no rotation here.
        a->SetEulerAngles({0, 0, std::atan2(d.y, d.x) * Engine::Math::RAD_TO_DEG});
    }
    // Has to follow both loops, since it copies the tip's new position and rotation.
    if (PlivetHand && !ArmJoints.empty() && ArmJoints[0]) {
        PlivetHand->SetPosition(ArmJoints[0]->Position() - Engine::Vector3(0, 0, HAND_LIFT));
        PlivetHand->SetRotation(ArmJoints[0]->Rotation());
    }
}

void PlivetArm::ExtendArm(float amount) {
    PlaceArm(Engine::Math::Clamp01(amount));
}

Engine::Routine PlivetArm::FollowPathAsync(bool forwards) {
    float timer = TIMER_START;
    // Skips the part already extended: 0.75 * 0.4 puts the timer 0.3 s ahead, so the run starts
    // from an extension of about 0.4.
    if (forwards)
        timer += ARM_SPEED * DEFAULT_ARM_EXTENSION;
    while (timer <= ARM_SPEED) {
        float e = timer / ARM_SPEED;
        if (!forwards)
            e = std::max(1 - e, MIN_BACKWARDS_EXTENSION);
        PlaceArm(e);
        timer += Engine::Time::DeltaTime();
        if (HeldObject)
            HeldObject->SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
        co_await Engine::NextFrame();
    }
}

void PlivetArm::HoldInHand(Engine::Node& object) {
    // Dropping first sends the previous object home. It also matters when the same object is taken
    // twice: otherwise the hand would be recorded as the parent to return to.
    DropObject();
    HeldObject = &object;
    HeldObjectParent = object.Parent();
    if (PlivetHand) {
        Engine::Vector3 hand = PlivetHand->Position();
        object.SetPosition({hand.x, hand.y, object.Position().z});
        object.SetParent(PlivetHand.Get());
    }
    object.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
}

void PlivetArm::DropObject() {
    if (!HeldObject)
        return;
    HeldObject->SetParent(HeldObjectParent.Get());
    HeldObject.Reset();
    HeldObjectParent.Reset();
}

}  // namespace Pudlet::Diaper
