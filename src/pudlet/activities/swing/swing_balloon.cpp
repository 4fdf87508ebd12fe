/*
 * Runs a balloon through a repeating cycle. Respawn puts it at the fence, picks the next colour
 * and starts the routine that waits and then lifts it past the top of the background. A touch or
 * trigger may interrupt the rise through Pop, and the end of the hit animation then leads back to
 * Respawn, as does a rise that finishes undisturbed. The state field ties these together: popping
 * needs Idle, and respawning after a hit needs Hit.
 */
#include "pudlet/activities/swing/swing_balloon.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_source.h"
#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing_background.h"
#include "pudlet/activities/swing/swing_fence.h"
#include "pudlet/activities/swing/swing_scene_controller.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingBalloonColor, "Pudlet.Swing.SwingBalloonColor");
ENGINE_REGISTER(SwingBalloon, "Pudlet.Swing.SwingBalloon");

namespace {

constexpr const char* IDLE = "Idle";
constexpr const char* HIT = "Hit";
// The rise is started and stopped under this same name.
constexpr const char* RISE_ROUTINE = "UpdateAsync";
constexpr float SPREAD = 0.25f;  // share of the fence's half width either side of its middle
constexpr float SLOW_RISE = 20;  // s
constexpr float FAST_RISE = 10;  // s
constexpr float SLOW_SWAY = 1;   // radians per second
constexpr float FAST_SWAY = 2;
constexpr float SWAY_DEGREES = 15;
constexpr float SWAY_WIDTH = 0.5f;

float Lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

void SetAnimation(KavoMesh::MeshAnimator* animator, const std::shared_ptr<KavoMesh::MeshAnimation>& animation) {
    if (!animator)
        return;
    // The clip is swapped on the animator's own node; without a source there, nothing changes.
    if (auto* source = animator->GetNode().GetComponent<KavoMesh::MeshAnimationSource>())
        source->SetAnimation(animation);
}

}  // namespace

void SwingBalloonColor::Describe(Engine::Schema<SwingBalloonColor>& schema) {
    schema.Field("Idle", &SwingBalloonColor::Idle);
    schema.Field("Hit", &SwingBalloonColor::Hit);
}

void SwingBalloon::Describe(Engine::Schema<SwingBalloon>& schema) {
    schema.Field("Colors", &SwingBalloon::m_Colors);
}

KavoMesh::MeshAnimatorMultiplexer* SwingBalloon::Mux() {
    return Engine::CachedInChildren(m_Mux, GetNode(), true);
}

Engine::Node* SwingBalloon::Shape() {
    // This child carries the sway while the balloon's own node carries the rise, so the two
    // movements do not overwrite each other.
    if (!m_Shape)
        m_Shape = GetNode().Find("Shape");
    return m_Shape.Get();
}

Engine::Camera* SwingBalloon::GetCamera() {
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

SwingSceneController* SwingBalloon::SceneController() {
    return Engine::CachedInParent(m_SceneController, GetNode());
}

Engine::Bounds SwingBalloon::FenceBounds() {
    SwingSceneController* scene = SceneController();
    SwingFence* fence = scene ? scene->GetFence() : nullptr;
    // Without a fence this is an empty box at the balloon's place, so a respawn adds no sideways
    // spread.
    return fence ? fence->Bounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

Engine::Bounds SwingBalloon::WorldBounds() {
    SwingSceneController* scene = SceneController();
    SwingBackground* background = scene ? scene->GetBackground() : nullptr;
    return background ? background->Bounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

float SwingBalloon::NextDelay() {
    return Engine::Random::Range(MinDelay, MaxDelay);
}

void SwingBalloon::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, 0, true);
}

void SwingBalloon::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void SwingBalloon::OnStart() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (KavoMesh::MeshAnimator* hit = mux ? mux->GetAnimator(HIT) : nullptr) {
        // The delegate holds a reference that can be tested, so a stop arriving after the balloon
        // is gone does nothing.
        Engine::Ref<SwingBalloon> self(this);
        auto& observer = hit->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
        observer.SetStopDelegate([self](KavoMesh::MeshAnimator& a) {
            if (self)
                self->OnHitAnimatorStop(a);
        });
    }
    Respawn(NextDelay());
}

void SwingBalloon::Respawn(float delay) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (mux)
        mux->Solo(nullptr);
    // Set before the delay starts, so the balloon cannot be popped while it waits.
    m_State = SwingBalloonState::Respawn;
    if (Engine::Node* shape = Shape())
        shape->SetLocalPosition(Engine::Vector3(0.0f));
    Engine::Bounds fence = FenceBounds();
    // With a fence centred at 0 and a half width of 8, x runs from -2 to 2.
    float x = fence.Center.x + Lerp(-SPREAD, SPREAD, Engine::Random::Value()) * fence.Extents.x;
    GetNode().SetPosition({x, fence.Center.y, DEPTH});
    if (!m_Colors.empty()) {
        // The index advances before use: starting from 0 with three colours, the order is 1, 2, 0.
        // Idle and hit clips share the index, so the pop matches the balloon.
        Color = (Color + 1) % static_cast<int>(m_Colors.size());
        if (mux) {
            SetAnimation(mux->GetAnimator(IDLE), m_Colors[static_cast<size_t>(Color)].Idle);
            SetAnimation(mux->GetAnimator(HIT), m_Colors[static_cast<size_t>(Color)].Hit);
        }
    }
    // Must come before the start below, or it would end the new rise as well.
    StopAllRoutines();
    StartRoutine(UpdateAsync(delay), RISE_ROUTINE);
}

Engine::Routine SwingBalloon::UpdateAsync(float delay) {
    co_await Engine::Seconds(delay);
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* idle = mux ? mux->GetAnimator(IDLE) : nullptr;
    if (mux)
        mux->Play(idle);
    // From here on the balloon can be popped, once it clears the fence.
    m_State = SwingBalloonState::Idle;
    Engine::Vector3 position = GetNode().Position();
    Engine::Vector3 from{position.x, FenceBounds().Center.y, position.z};
    float height = idle ? idle->Bounds().Size().y : 0.0f;
    // The extra idle height carries the balloon beyond the background's top edge before it
    // respawns.
    Engine::Vector3 to{position.x, WorldBounds().Max().y + height, position.z};
    // One random value sets both speeds, so a faster balloon also sways faster: 0 gives 20 s at 1
    // radian per second, 0.5 gives 15 s at 1.5, and 1 gives 10 s at 2.
    float v = Engine::Random::Value();
    float duration = Lerp(SLOW_RISE, FAST_RISE, v);
    float frequency = Lerp(SLOW_SWAY, FAST_SWAY, v);
    for (float elapsed = 0; elapsed < duration;) {
        elapsed += Engine::Time::DeltaTime();
        if (Engine::Node* shape = Shape()) {
            // Cosine for the tilt and sine for the offset put the two a quarter cycle apart: the
            // tilt is greatest as the balloon crosses the middle and zero at the ends of its sway.
            shape->SetLocalEulerAngles({0, 0, -SWAY_DEGREES * std::cos(elapsed * frequency)});
            Engine::Vector3 local = shape->LocalPosition();
            local.x = SWAY_WIDTH * std::sin(elapsed * frequency);
            shape->SetLocalPosition(local);
        }
        // Time is added before the move, so the last pass may overshoot the duration; the clamp
        // makes it end exactly at the target.
        float t = std::clamp(elapsed / duration, 0.0f, 1.0f);
        GetNode().SetPosition(from + (to - from) * t);
        co_await Engine::NextFrame();
    }
    Respawn(NextDelay());
}

bool SwingBalloon::CanPop() {
    if (m_State != SwingBalloonState::Idle)
        return false;
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* idle = mux ? mux->GetAnimator(IDLE) : nullptr;
    // The balloon's own position must be above the fence top, so one still behind the fence
    // ignores hits. Without an idle animator it cannot pop at all.
    return idle && idle->IsVisible() && GetNode().Position().y > FenceBounds().Max().y;
}

void SwingBalloon::Pop() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux())
        mux->Play(mux->GetAnimator(HIT));
    // Blocks a second pop and lets the end of the hit animation respawn the balloon.
    m_State = SwingBalloonState::Hit;
    // Without this the rise would go on during the hit animation and later respawn the balloon
    // itself.
    StopRoutines(RISE_ROUTINE);
}

void SwingBalloon::OnTriggerEnter2D(Engine::Collider2D&) {
    // What entered is not checked; only the balloon's own condition counts.
    if (CanPop())
        Pop();
}

bool SwingBalloon::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!touch || !CanPop())
        return false;
    Engine::Collider2D* collider = GetNode().GetComponentInChildren<Engine::Collider2D>();
    if (!collider)
        return false;
    Engine::Camera* camera = GetCamera();
    Engine::Vector3 point = camera ? KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode(), *camera)
                                   : KavoTouch::CameraUtils::TouchToWorldPoint(*touch, GetNode());
    // The finger must lie on the collider itself, so a touch elsewhere returns false and leaves
    // the balloon rising.
    if (!collider->OverlapPoint(Engine::Vector2(point)))
        return false;
    Pop();
    return true;
}

void SwingBalloon::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingBalloon::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingBalloon::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) {}

void SwingBalloon::OnHitAnimatorStop(KavoMesh::MeshAnimator& animator) {
    // A stop before the animation's end, or in another state, is ignored, so it cannot restart a
    // delay that is already running.
    if (animator.IsComplete() && m_State == SwingBalloonState::Hit)
        Respawn(NextDelay());
}

}  // namespace Pudlet::Swing
