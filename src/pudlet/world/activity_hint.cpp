/*
 * Runs a hint as a small state machine. OnUpdate decides from the hero's place and the view when
 * to go between Hidden and Showing, SetState does the work of entering a state, and OnUpdate then
 * animates the scale by the time since entry. Entering the state already held does nothing, so
 * code that must run an entry again first passes through Unknown, which has no sound or event of
 * its own.
 */
#include "pudlet/world/activity_hint.h"

#include <cmath>

#include "foundation/audio/audio_set.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/world/world_baby.h"
#include "pudlet/world/world_scene_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(ActivityHint, "Pudlet.World.ActivityHint");

constexpr float HIDE_MARGIN = 0.75f;      // units beyond the showing range before it hides
constexpr float SHOW_AT_LEAST = 1.5f;     // seconds
constexpr float SPRING_TIME = 1.1f;       // seconds of spring before the pulse
constexpr float SPRING_STIFFNESS = 4.5f;  // per frame
constexpr float SPRING_DAMPING = 8.5f;    // per second
constexpr float PULSE = 0.1f;
constexpr float HIDE_SECONDS = 0.25f;
constexpr float HIDDEN_SCALE = 0.8f;
constexpr Engine::Vector3 BOUNCE_VELOCITY{10, 10, 0};

void ActivityHint::Describe(Engine::Schema<ActivityHint>& schema) {
    schema.Field("m_ActivationDistanceLeft", &ActivityHint::m_ActivationDistanceLeft);
    schema.Field("m_ActivationDistanceRight", &ActivityHint::m_ActivationDistanceRight);
    schema.Field("m_ScalingTransform", &ActivityHint::m_ScalingTransform);
    schema.Field("m_OnShow", &ActivityHint::m_OnShow);
    schema.Field("m_OnHide", &ActivityHint::m_OnHide);
    schema.Operation("Bounce", &ActivityHint::Bounce);
    schema.Operation("HideImmediate", &ActivityHint::HideImmediate);
}

void ActivityHint::Reset() {
    m_ActivationDistanceLeft = -3.0f;
    m_ActivationDistanceRight = 3.0f;
}

Engine::Node& ActivityHint::ScalingTransform() {
    return m_ScalingTransform ? *m_ScalingTransform : GetNode();
}

Engine::Vector3 ActivityHint::Scale() {
    return ScalingTransform().LocalScale();
}

void ActivityHint::SetScale(const Engine::Vector3& scale) {
    ScalingTransform().SetLocalScale(scale);
}

Engine::MeshRenderer* ActivityHint::MeshRenderer() {
    return Engine::CachedInChildren(m_MeshRenderer, GetNode(), true);
}

KavoAudio::AudioSet* ActivityHint::AudioSet() {
    return Engine::CachedInChildren(m_AudioSet, GetNode(), true);
}

WorldSceneController* ActivityHint::Scene() {
    return WorldSceneController::Current();
}

float ActivityHint::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

void ActivityHint::SetState(ActivityHintState state) {
    if (state == m_State)
        return;
    m_State = state;
    m_StateStartTime = Engine::Time::Now();
    // Taken before anything moves the scale, as the shrink in OnUpdate runs from here to
    // m_TargetScale.
    m_StateStartScale = Scale();
    if (state == ActivityHintState::Showing) {
        if (KavoAudio::AudioSet* audio = AudioSet())
            audio->Play("Hint");
        m_TargetScale = m_DefaultScale;
        m_ScaleVelocity = Engine::Vector3(0.0f);
        if (Engine::MeshRenderer* renderer = MeshRenderer())
            renderer->SetEnabled(true);
        // State, target and renderer are already set, so a listener that reads the hint back sees
        // it showing.
        OnShowChanged(this, true);
        m_OnShow.Invoke();
    } else if (state == ActivityHintState::Hidden) {
        m_TargetScale = Engine::Vector3(HIDDEN_SCALE);
        OnShowChanged(this, false);
        m_OnHide.Invoke();
    }
}

void ActivityHint::Bounce() {
    if (IsShowing())
        SetState(ActivityHintState::Unknown);
    SetState(ActivityHintState::Showing);
    // Comes after SetState, which zeroes the velocity on entering Showing.
    m_ScaleVelocity = BOUNCE_VELOCITY;
}

// Entering Hidden leaves m_TargetScale at the hidden size, so the scale can jump there at once,
// and with the renderer off OnUpdate has no shrink left to run. If the hero is still in range and
// the hint in view, the next update shows it again.
void ActivityHint::HideImmediate() {
    SetState(ActivityHintState::Hidden);
    SetScale(m_TargetScale);
    if (Engine::MeshRenderer* renderer = MeshRenderer())
        renderer->SetEnabled(false);
}

bool ActivityHint::IsHeroInRange(float left, float right) {
    WorldBaby* hero = WorldBaby::Hero();
    if (!hero)
        return false;
    float offset = hero->Position().x - GetNode().Position().x;
    // Both ends are excluded: with -3 and 3, a hero exactly 3 units to the right is out of range.
    return left < offset && offset < right;
}

bool ActivityHint::IsInView() {
    Engine::Camera* camera = Engine::Camera::Main();
    if (!camera)
        return false;
    float x = camera->WorldToViewportPoint(GetNode().Position()).x;
    return x >= 0.0f && x <= 1.0f;
}

void ActivityHint::OnStart() {
    // Read before the hidden state can shrink it; each later showing springs back to this size.
    m_DefaultScale = Scale();
    SetState(ActivityHintState::Hidden);
    if (WorldSceneController* scene = Scene()) {
        m_SubscribedScene = scene;
        m_TransitionedOutConnection =
            scene->OnSceneTransitionedOut.Subscribe(this, &ActivityHint::OnSceneTransitionedOut);
    }
}

void ActivityHint::OnDisable() {
    // This is the scene that took the subscription, which Scene() need not return any more.
    if (WorldSceneController* scene = m_SubscribedScene.Get())
        scene->OnSceneTransitionedOut.Unsubscribe(m_TransitionedOutConnection);
    m_SubscribedScene.Reset();
}

void ActivityHint::OnSceneTransitionedOut() {
    // Without this step a hint already hidden would ignore the next call and send no hide event.
    SetState(ActivityHintState::Unknown);
    SetState(ActivityHintState::Hidden);
}

void ActivityHint::OnUpdate() {
    float dt = Engine::Time::DeltaTime();
    if (m_State == ActivityHintState::Showing) {
        // The hide range is wider than the show range, so a hero standing at the edge does not
        // make the hint flicker: with -3 and 3 it shows within 3 units but stays until the hero is
        // 3.75 away.
        if (!IsHeroInRange(m_ActivationDistanceLeft - HIDE_MARGIN, m_ActivationDistanceRight + HIDE_MARGIN) &&
            StateTime() > SHOW_AT_LEAST) {
            SetState(ActivityHintState::Hidden);
            return;
        }
        if (StateTime() <= SPRING_TIME) {
            Engine::Vector3 scale = Scale();
            m_ScaleVelocity += (m_TargetScale - scale) * SPRING_STIFFNESS;
            m_ScaleVelocity *= 1.0f - SPRING_DAMPING * dt;
            SetScale(scale + m_ScaleVelocity * dt);
        } else {
            // One beat a second, starting from scale 1 where the sine is zero: a quarter of a
            // second in, the scale is 1.1, and half a second later 0.9.
            float pulse = 1.0f + PULSE * std::sin(2.0f * Engine::Math::PI * (StateTime() - SPRING_TIME));
            SetScale(Engine::Vector3(pulse));
        }
    } else if (m_State == ActivityHintState::Hidden) {
        if (IsHeroInRange(m_ActivationDistanceLeft, m_ActivationDistanceRight) && IsInView()) {
            SetState(ActivityHintState::Showing);
            return;
        }
        Engine::MeshRenderer* renderer = MeshRenderer();
        if (renderer && renderer->Enabled()) {
            // At 0.1 s after hiding, k is 0.4, so a shrink from 1 to 0.8 stands at 0.92.
            float k = Engine::Math::Clamp(StateTime() / HIDE_SECONDS, 0.0f, 1.0f);
            SetScale(m_StateStartScale + (m_TargetScale - m_StateStartScale) * k);
            if (k >= 1.0f)
                renderer->SetEnabled(false);
        }
    }
}

}  // namespace Pudlet::World
