/*
 * Moves an eye between its hidden and visible places with routines, one of which drives the state
 * at a time. Trigger contact raises a hidden eye or renews the time stamp of a visible one; once
 * up, the eye runs blinking and following beside the routine that waits to send it down. Each
 * accepted change of direction first stops all the eye's routines, so two of them do not fight
 * over its position, scale or pupil. The movements add up frame times, while the wait before
 * sinking uses real time.
 */
#include "pudlet/activities/swing/swing_eye.h"

#include <algorithm>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_scene_controller.h"
#include "pudlet/activities/swing/swing_sound_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingEye, "Pudlet.Swing.SwingEye");

namespace {

constexpr float BLINK_PAUSE_MIN = 0.5f;  // s
constexpr float BLINK_PAUSE_MAX = 2;     // s
constexpr float PUPIL_REACH_X = 0.05f;
constexpr float PUPIL_REACH_Y = 0.1f;

Engine::Vector3 Lerp(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return a + (b - a) * t;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

}  // namespace

void SwingEye::Describe(Engine::Schema<SwingEye>&) {}

float SwingEye::Now() {
    return static_cast<float>(Engine::Time::RealTimeSinceStartup());
}

Engine::Node* SwingEye::Pupil() {
    // The search is repeated on later calls for as long as no pupil has been found.
    if (!m_Pupil)
        m_Pupil = GetNode().Find("Pupil");
    return m_Pupil.Get();
}

Engine::Node* SwingEye::Shape() {
    if (!m_Shape)
        m_Shape = GetNode().Find("Shape");
    return m_Shape.Get();
}

SwingSceneController* SwingEye::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

void SwingEye::OnStart() {
    // The place set in the scene is taken as the visible one, so it has to be read before the
    // first hide moves the node.
    LocalPositionWhenVisible = GetNode().LocalPosition();
    LocalPositionWhenHidden = LocalPositionWhenVisible - Engine::Vector3(0, HIDDEN_DROP, 0);
    Disappear(false);
}

// Contact while the eye is rising or sinking has no effect; a sinking eye has to reach Hidden
// before contact brings it up again.
void SwingEye::OnTriggerStay2D(Engine::Collider2D&) {
    if (m_State == SwingEyeState::Visible)
        Timestamp = Now();
    else if (m_State == SwingEyeState::Hidden)
        Appear(true);
}

void SwingEye::Appear(bool animated) {
    // An animated call does not restart a rise already under way, but an unanimated one cuts it
    // short and puts the eye in place.
    if (m_State == SwingEyeState::Visible || (m_State == SwingEyeState::Appearing && animated))
        return;
    StopAllRoutines();
    StartRoutine(AppearAsync(animated), "AppearAsync");
}

// Mirrors Appear. The state is Unknown at start, so the first call from OnStart passes the test
// and really places the eye.
void SwingEye::Disappear(bool animated) {
    if (m_State == SwingEyeState::Hidden || (m_State == SwingEyeState::Disappearing && animated))
        return;
    StopAllRoutines();
    StartRoutine(DisappearAsync(animated), "DisappearAsync");
}

Engine::Routine SwingEye::AppearAsync(bool animated) {
    Engine::Node& node = GetNode();
    // Blinking may have been stopped with the node squashed, so the scales are put back to full
    // before the eye shows.
    if (Engine::Node* pupil = Pupil())
        pupil->SetLocalScale(Engine::Vector3(1.0f));
    if (Engine::Node* shape = Shape())
        shape->SetLocalScale(Engine::Vector3(1.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    m_State = SwingEyeState::Appearing;
    if (SwingSoundController* sounds = SwingSoundController::Instance())
        sounds->EyeAppear();
    if (animated) {
        // The time is advanced before it is used and clamped, so the last pass runs with exactly 1
        // even when the frame overshoots 0.3 s.
        for (float elapsed = 0; elapsed < APPEAR_TIME;) {
            elapsed += Engine::Time::DeltaTime();
            float t =
                KavoEasing::Elastic::EaseOut(0, 1, Clamp01(elapsed / APPEAR_TIME), ELASTIC_AMPLITUDE, ELASTIC_PERIOD);
            // The elastic curve goes past 1 and Lerp does not clamp, so the eye springs above its
            // place before it settles.
            node.SetLocalPosition(Lerp(LocalPositionWhenHidden, LocalPositionWhenVisible, t));
            co_await Engine::NextFrame();
        }
    }
    m_State = SwingEyeState::Visible;
    node.SetLocalPosition(LocalPositionWhenVisible);
    StartRoutine(BlinkAsync(), "BlinkAsync");
    StartRoutine(FollowAsync(), "FollowAsync");
    // The wait counts from here, and OnTriggerStay2D moves the stamp forward. An eye up at 10 s
    // and last touched at 12 s sinks at 17 s.
    Timestamp = Now();
    while (Now() - Timestamp < VISIBLE_TIME)
        co_await Engine::NextFrame();
    // Disappear stops all routines, this one among them, so this call has to stay last.
    Disappear(true);
}

Engine::Routine SwingEye::DisappearAsync(bool animated) {
    Engine::Node& node = GetNode();
    // Opens an eye that was stopped in the middle of a blink.
    node.SetLocalScale(Engine::Vector3(1.0f));
    m_State = SwingEyeState::Disappearing;
    Engine::Node* pupil = Pupil();
    // The pupil's depth is kept so that centring it does not change what it is drawn in front of.
    Engine::Vector3 centre = pupil ? Engine::Vector3(0, 0, pupil->LocalPosition().z) : Engine::Vector3(0.0f);
    if (animated) {
        // The pupil first returns to the middle in 0.1 s, and then the whole eye sinks in 0.3 s.
        Engine::Vector3 from = pupil ? pupil->LocalPosition() : centre;
        for (float elapsed = 0; elapsed < PUPIL_TIME;) {
            elapsed += Engine::Time::DeltaTime();
            if (pupil)
                pupil->SetLocalPosition(KavoEasing::Cubic::EaseOut(from, centre, Clamp01(elapsed / PUPIL_TIME)));
            co_await Engine::NextFrame();
        }
        for (float elapsed = 0; elapsed < APPEAR_TIME;) {
            elapsed += Engine::Time::DeltaTime();
            float t =
                KavoEasing::Elastic::EaseIn(0, 1, Clamp01(elapsed / APPEAR_TIME), ELASTIC_AMPLITUDE, ELASTIC_PERIOD);
            node.SetLocalPosition(Lerp(LocalPositionWhenVisible, LocalPositionWhenHidden, t));
            co_await Engine::NextFrame();
        }
    }
    // Also centres the pupil for an unanimated hide, which skips both loops.
    if (pupil)
        pupil->SetLocalPosition(centre);
    if (SwingSoundController* sounds = SwingSoundController::Instance())
        sounds->EyeDisappear();
    node.SetLocalPosition(LocalPositionWhenHidden);
    // Set last, so that contact cannot raise the eye before it is fully down.
    m_State = SwingEyeState::Hidden;
}

// Squashes the whole node to no height and back, 0.16 s in all, then rests for 0.5 to 2 s. It has
// no end of its own and runs until Appear or Disappear stops the routines.
Engine::Routine SwingEye::BlinkAsync() {
    Engine::Node& node = GetNode();
    const Engine::Vector3 open(1, 1, 1);
    const Engine::Vector3 shut(1, 0, 1);
    while (true) {
        for (float elapsed = 0; elapsed < BLINK_TIME;) {
            elapsed += Engine::Time::DeltaTime();
            node.SetLocalScale(KavoEasing::Cubic::EaseOut(open, shut, Clamp01(elapsed / BLINK_TIME)));
            co_await Engine::NextFrame();
        }
        for (float elapsed = 0; elapsed < BLINK_TIME;) {
            elapsed += Engine::Time::DeltaTime();
            node.SetLocalScale(KavoEasing::Cubic::EaseIn(shut, open, Clamp01(elapsed / BLINK_TIME)));
            co_await Engine::NextFrame();
        }
        co_await Engine::Seconds(Engine::Random::Range(BLINK_PAUSE_MIN, BLINK_PAUSE_MAX));
    }
}

Engine::Routine SwingEye::FollowAsync() {
    while (true) {
        SwingSceneController* scene = SceneController();
        Swing* swing = scene ? scene->GetSwing() : nullptr;
        Engine::Node* pupil = Pupil();
        if (swing && pupil) {
            Engine::Vector3 d = swing->GetNode().Position() - GetNode().Position();
            // Just the direction counts, not the distance: a seat 3 across and 4 up gives (0.6,
            // 0.8), which puts the pupil at (0.03, 0.08). A difference in depth is part of the
            // length and makes the offset smaller.
            Engine::Vector3 n = Engine::Math::Normalize(d);
            pupil->SetLocalPosition({PUPIL_REACH_X * n.x, PUPIL_REACH_Y * n.y, pupil->LocalPosition().z});
        }
        co_await Engine::NextFrame();
    }
}

}  // namespace Pudlet::Swing
