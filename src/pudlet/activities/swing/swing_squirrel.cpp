/*
 * Runs a squirrel that the seat can fling into the air. Respawn seats it in the idle pose on the
 * other side of its spot and opens it to hits. A contact with the seat then makes the body
 * dynamic, gives it a random sideways and fixed upward impulse, shows the hit pose and starts a
 * routine that pops the pose in before the way back begins. While the body is dynamic, each
 * physics step turns the squirrel along its flight.
 */
#include "pudlet/activities/swing/swing_squirrel.h"

#include <cmath>
#include <numbers>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/swing/swing.h"
#include "pudlet/activities/swing/swing_boxes.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingSquirrel, "Pudlet.Swing.SwingSquirrel");

namespace {

constexpr const char* IDLE = "Idle";
constexpr const char* HIT = "Hit";
constexpr const char* WATCH_ROUTINE = "UpdateAsync";
constexpr float SIDE_MIN = 0.3f;  // units beside the spot
constexpr float SIDE_MAX = 0.9f;
constexpr float FLING_MIN = 3;
constexpr float FLING_MAX = 5;
constexpr float FLING_UP = 5;
constexpr float POP_IN_FROM = 0.5f;

}  // namespace

void SwingSquirrel::Describe(Engine::Schema<SwingSquirrel>&) {}

KavoMesh::MeshAnimatorMultiplexer* SwingSquirrel::Mux() {
    return Engine::CachedOnNode(m_Mux, GetNode());
}

void SwingSquirrel::ToggleDirection() {
    // The first call turns 0 into 1, and later calls alternate between -1 and 1.
    Direction = Direction == 0 ? 1 : -Direction;
}

void SwingSquirrel::Respawn() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux())
        mux->Play(mux->GetAnimator(IDLE));
    // StepFlight leaves a body that is not dynamic alone, so the rotation reset below is not
    // overwritten by another flight step.
    MakeKinematic();
    m_State = SwingSquirrelState::Idle;
    ToggleDirection();
    GetNode().SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    // A draw of 0.5 with Direction -1 seats it half a unit to the left. The offset is added to the
    // unchanged spot, so it does not build up over respawns.
    float side = Engine::Random::Range(SIDE_MIN, SIDE_MAX) * static_cast<float>(Direction);
    GetNode().SetPosition(RespawnPosition + Engine::Vector3(side, 0, 0));
}

Engine::Vector2 SwingSquirrel::HitImpulse(int direction, float sideways) {
    // Direction -1 with a strength of 4 gives (-4, 5).
    return {static_cast<float>(direction) * sideways, FLING_UP};
}

void SwingSquirrel::StepFlight() {
    Engine::Rigidbody2D* body = Body();
    if (!body || body->BodyType() != Engine::RigidbodyType2D::Dynamic)
        return;
    Engine::Vector2 v = body->Velocity();
    // The factor compounds from step to step: a fall of -2 becomes -2.1, then -2.205 before
    // gravity is counted.
    if (v.y < 0)
        v.y *= FALL_SPEED_UP;
    // The picture's head points up at rotation 0, hence the 90 degrees taken off: flight straight
    // up gives 0 and flight to the right gives -90.
    float degrees = std::atan2(v.y, v.x) * 180 / std::numbers::pi_v<float> - 90;
    GetNode().SetLocalEulerAngles({0, 0, degrees});
    body->SetVelocity(v);
}

void SwingSquirrel::OnFixedStep() {
    StepFlight();
}

void SwingSquirrel::OnTriggerEnter2D(Engine::Collider2D& other) {
    if (m_State != SwingSquirrelState::Idle || !other.GetNode().GetComponentInParent<Swing>(true))
        return;
    Engine::Vector2 impulse = HitImpulse(Direction, Engine::Random::Range(FLING_MIN, FLING_MAX));
    if (Engine::Rigidbody2D* body = Body()) {
        // The switch must come before the StepFlight call below, which returns at once for a body
        // that is not dynamic.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->AddForce(impulse, Engine::ForceMode2D::Impulse);
    }
    StepFlight();
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux())
        mux->Play(mux->GetAnimator(HIT));
    m_State = SwingSquirrelState::Hit;
    StopRoutines(WATCH_ROUTINE);
    StartRoutine(UpdateAsync(), WATCH_ROUTINE);
}

Engine::Bounds SwingSquirrel::BoundsOf(const char* key) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* animator = mux ? mux->GetAnimator(key) : nullptr;
    Engine::Bounds box = animator ? animator->Bounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
    return SwingBoxes::Deepened(box);
}

Engine::Bounds SwingSquirrel::HitBounds() {
    return BoundsOf(HIT);
}

Engine::Bounds SwingSquirrel::IdleBounds() {
    return BoundsOf(IDLE);
}

Engine::Bounds SwingSquirrel::RespawnBounds() {
    return SwingBoxes::CentredOn(HitBounds(), RespawnPosition);
}

Engine::Routine SwingSquirrel::ScaleAsync() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* hit = mux ? mux->GetAnimator(HIT) : nullptr;
    if (!hit)
        co_return;
    // The animator can go away while the routine waits for a frame, so it is held by a reference
    // that is tested again after each wait.
    Engine::Ref<KavoMesh::MeshAnimator> animator(hit);
    for (float elapsed = 0; elapsed < POP_IN_TIME && animator;) {
        elapsed += Engine::Time::DeltaTime();
        // Halfway, at 0.1 s, the scale is 0.5 + 0.5 * 0.125 = 0.5625. The cap stops a long last
        // frame from overshooting 1.
        float scale = KavoEasing::Cubic::EaseIn(POP_IN_FROM, 1, std::min(elapsed / POP_IN_TIME, 1.0f));
        animator->GetNode().SetLocalScale(Engine::Vector3(scale));
        co_await Engine::NextFrame();
    }
    if (animator)
        animator->GetNode().SetLocalScale(Engine::Vector3(1.0f));
}

Engine::Routine SwingSquirrel::UpdateAsync() {
    // The pop-in ends before the return starts; without a hit animator it ends at once.
    co_await ScaleAsync();
    co_await ReturnAsync();
}

}  // namespace Pudlet::Swing
