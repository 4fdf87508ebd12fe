/*
 * Steps the swing seat as a point mass and reports its state to the scene controller. Touch events
 * set or clear the one holding touch, and that touch decides whether UpdatePhysics drags the seat
 * or lets gravity and the cord move it. Both paths leave the frame's movement in Velocity, so a
 * released seat carries on at the speed of the drag. The free velocities fill a rolling history,
 * from which the motion class is chosen.
 */
#include "pudlet/activities/swing/swing.h"

#include <algorithm>
#include <cmath>

#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing_event.h"
#include "pudlet/activities/swing/swing_scene_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(Swing, "Pudlet.Swing.Swing");

namespace {

// Used when the target frame rate is zero or negative.
constexpr int DEFAULT_HISTORY = 60;

}  // namespace

void Swing::Describe(Engine::Schema<Swing>& schema) {
    schema.Field("AttachmentPoint", &Swing::m_AttachmentPoint);
    schema.Field("Gravity", &Swing::Gravity);
    schema.Field("BungeeStrength", &Swing::BungeeStrength);
    schema.Field("BungeeDamping", &Swing::BungeeDamping);
    schema.Field("RestingDistance", &Swing::RestingDistance);
}

void Swing::OnStart() {
    m_Motion = SwingMotion::Unknown;
    Velocity = Engine::Vector2(0.0f);
}

Engine::Camera* Swing::GetCamera() {
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

SwingSceneController* Swing::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

Utils::RollingValue<Engine::Vector2>& Swing::History() {
    if (!m_History) {
        // One entry per frame makes the window about a second long. The size is fixed at the first
        // call, so a later change of frame rate does not alter it.
        int rate = Engine::Time::TargetFrameRate();
        m_History = std::make_unique<Utils::RollingValue<Engine::Vector2>>(rate > 0 ? rate : DEFAULT_HISTORY);
    }
    return *m_History;
}

void Swing::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void Swing::OnTouchDown(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

void Swing::OnTouchEnter(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grab(touch);
}

// A finger that slides off the seat keeps dragging it.
void Swing::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

void Swing::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
}

void Swing::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The first finger keeps the seat: a second one is ignored, and so is an enter event that
    // follows the down event of the same touch.
    if (Touch || !touch)
        return;
    Touch = touch;
    Engine::Camera* camera = GetCamera();
    Engine::Vector3 point = camera ? KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode(), *camera)
                                   : KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode());
    // Remembers where the seat was held, so that it does not jump to centre itself under the
    // finger.
    GrabOffset = Engine::Vector2(GetNode().Position()) - Engine::Vector2(point);
    WasDragged = false;
    WasTapped = false;
    if (SwingSceneController* scene = SceneController())
        scene->OnSwingTouchBegan();
}

void Swing::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Only the touch that holds the seat can let it go.
    if (!Touch || touch != Touch)
        return;
    SwingSceneController* scene = SceneController();
    if (touch->IsTap()) {
        WasTapped = true;
        if (scene)
            scene->SetFaceBehaviour(SwingEvent::OnSwingTapEnded);
    } else {
        WasDragged = true;
        if (scene)
            scene->OnSwingDragEnded();
    }
    // Cleared last, so IsDragging is still true while the scene controller handles the calls
    // above.
    Touch = nullptr;
}

void Swing::SetMotion(SwingMotion motion) {
    SwingMotion old = m_Motion;
    m_Motion = motion;
    // The comparison relies on the order of the enumerators. Setting the same class again each
    // frame reports nothing, and the new class is already stored when the scene controller is
    // called.
    if (static_cast<int>(motion) <= static_cast<int>(old))
        return;
    SwingSceneController* scene = SceneController();
    if (!scene)
        return;
    if (motion == SwingMotion::Stop)
        scene->OnSwingStop();
    else if (motion == SwingMotion::Slow)
        scene->OnSwingSlow();
}

void Swing::UpdatePhysics() {
    if (Touch) {
        UpdateDrag();
    } else {
        // Gravity and the cord change the velocity before it moves the seat, so each step uses
        // this frame's velocity. No step is scaled by elapsed time.
        ApplyGravity();
        ApplyBungee();
        ApplyVelocity();
    }
    UpdateMotion();
}

void Swing::UpdateDrag() {
    Engine::Node& node = GetNode();
    Engine::Vector3 position = node.Position();
    Engine::Camera* camera = GetCamera();
    Engine::Vector3 finger = camera ? KavoTouch::CameraUtils::TouchToWorldPoint(*Touch, node, *camera)
                                    : KavoTouch::CameraUtils::TouchToWorldPoint(*Touch, node);
    if (camera) {
        float depth = position.z - camera->GetNode().Position().z;
        Engine::Vector3 low = camera->ViewportToWorldPoint({0, 0, depth});
        Engine::Vector3 high = camera->ViewportToWorldPoint({1, 1, depth});
        // A view narrower than the margins on both sides keeps the finger at its middle.
        auto clampAxis = [](float value, float a, float b) {
            // With edges at -4 and 4 the value stays within -3 and 3. With edges at 0 and 1.5 the
            // limits cross at 1 and 0.5, which std::clamp does not allow, so 0.75 is returned.
            float lo = std::min(a, b) + VIEW_MARGIN;
            float hi = std::max(a, b) - VIEW_MARGIN;
            return lo > hi ? (a + b) * 0.5f : std::clamp(value, lo, hi);
        };
        finger.x = clampAxis(finger.x, low.x, high.x);
        finger.y = clampAxis(finger.y, low.y, high.y);
    }
    // Taking the seat's own depth keeps the drag in its plane.
    finger.z = position.z;
    Engine::Vector3 target = finger + Engine::Vector3(GrabOffset, 0.0f);
    // The limit is measured from the finger, not from the target. With no grab offset and a finger
    // 4 units away the seat moves 1 unit, then 0.75, easing in.
    float maxStep = FOLLOW_SHARE * glm::length(finger - position);
    Engine::Vector3 step = target - position;
    float length = glm::length(step);
    if (length > maxStep && length > 0.0f)
        step *= maxStep / length;
    node.SetPosition(position + step);
    Velocity = Engine::Vector2(step);
    // The offset loses 5% a frame, so the seat creeps under the finger; after 60 frames about 5%
    // of it is left.
    GrabOffset *= GRAB_OFFSET_DECAY;
}

void Swing::ApplyGravity() {
    Velocity.y -= Gravity;
}

void Swing::ApplyBungee() {
    if (Engine::Node* attachment = m_AttachmentPoint.Get()) {
        Engine::Vector2 d = Engine::Vector2(attachment->Position()) - Engine::Vector2(GetNode().Position());
        float length = glm::length(d);
        // The cord pulls but does not push. At length 5, resting distance 3 and strength 0.1, it
        // adds 0.2 to the velocity towards the attachment; at length 3 or less it adds nothing.
        float stretch = std::max(0.0f, length - RestingDistance);
        if (length > 0.0f)
            Velocity += d / length * stretch * BungeeStrength;
    }
    // Damping applies without an attachment too. The clamp keeps a damping above 1 from reversing
    // the velocity.
    Velocity *= std::clamp(1.0f - BungeeDamping, 0.0f, 1.0f);
}

void Swing::ApplyVelocity() {
    Engine::Node& node = GetNode();
    Engine::Vector3 position = node.Position();
    position.x += Velocity.x;
    position.y += Velocity.y;
    node.SetPosition(position);
}

void Swing::UpdateMotion() {
    Utils::RollingValue<Engine::Vector2>& history = History();
    if (Touch) {
        // Dragging empties the history and resets the class without a report, so speeds from
        // before the grab do not count after release.
        history.Clear();
        m_Motion = SwingMotion::Unknown;
        return;
    }
    history.Add(Velocity);
    // Until the window is full the class stays as it was, which after a release is Unknown.
    if (static_cast<int>(history.Values().size()) < history.Size)
        return;
    // The fastest velocity in the window decides, so a seat that pauses briefly at a turning point
    // is not taken for stopped.
    float m = glm::length(GetMaxVelocity(history.Values()));
    if (m > FAST_SPEED)
        m_Motion = SwingMotion::Fast;
    else
        SetMotion(m > SLOW_SPEED ? SwingMotion::Slow : SwingMotion::Stop);
}

float Swing::PotentialEnergy() {
    Engine::Vector3 seat = GetNode().Position();
    Engine::Node* attachment = m_AttachmentPoint.Get();
    Engine::Vector3 tie = attachment ? attachment->Position() : seat;
    float s = std::max(0.0f, glm::length(tie - seat) - RestingDistance);
    // Height counts from 1 unit below the cord's resting length. With the tie at 10 and a resting
    // distance of 3, zero lies at 6, so a seat at 7 has height 1. Stretch adds the spring term;
    // without an attachment there is none.
    return Gravity * (seat.y - (tie.y - RestingDistance - 1)) + BungeeStrength / 2 * s * s;
}

float Swing::PotentialEnergyNormalized() {
    // Energies of about 0.75 and more give 1, and negative ones give 0.
    return std::clamp(PotentialEnergy() * ENERGY_SCALE, 0.0f, 1.0f);
}

float Swing::TotalEnergy() {
    // Kinetic energy for a mass of 1, matching the potential energy.
    return PotentialEnergy() + glm::dot(Velocity, Velocity) / 2;
}

Engine::Vector2 Swing::GetMaxVelocity(const std::vector<Engine::Vector2>& values) {
    Engine::Vector2 best(0.0f);
    // Starting below zero lets even a zero vector be picked; equal lengths keep the earliest, and
    // an empty list gives zero.
    float bestLength = -1;
    for (const Engine::Vector2& value : values) {
        float length = glm::length(value);
        if (length > bestLength) {
            best = value;
            bestLength = length;
        }
    }
    return best;
}

Engine::Vector2 Swing::GetAverageVelocity(const std::vector<Engine::Vector2>& values) {
    Engine::Vector2 sum(0.0f);
    for (const Engine::Vector2& value : values)
        sum += value;
    return values.empty() ? sum : sum / static_cast<float>(values.size());
}

}  // namespace Pudlet::Swing
