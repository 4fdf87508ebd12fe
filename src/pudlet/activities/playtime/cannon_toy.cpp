/*
 * Fires two balls in turn, one at a time, for as long as the cannon is on. The first drag that
 * ends away from a spawner calls TurnOn; FireAsync then shoots a ball and waits out its flight,
 * and ExplodeBall, reached by a hit, a tap or that timeout, plays the burst, puts the ball back
 * and schedules the next shot. The wait, the shot and the flight share the FIRE name, so
 * StartFiring replaces all of them at once. Balls and burst become siblings of the cannon when
 * used, so OnDestroy has to remove them itself.
 */
#include "pudlet/activities/playtime/cannon_toy.h"

#include "animation/mesh/mesh_animator.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/particle_system.h"
#include "platform/render/renderer.h"
#include "platform/routines/next_fixed_step.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/cannon_ball.h"
#include "pudlet/activities/playtime/cannon_particle_system.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "shell/projects/project_layer_mask.h"

namespace Pudlet::Play {

ENGINE_REGISTER(CannonToy, "Pudlet.Play.CannonToy");

namespace {

constexpr const char* FIRE = "FireAsync";
constexpr const char* EXPLODE = "ExplodeAsync";
constexpr const char* RESET_ANIMATION = "ResetAnimationAsync";
constexpr const char* TOY_TAG = "Toy";
constexpr const char* FLOOR_TAG = "Floor";
constexpr int REST_FRAME = 0;
constexpr int LEFT_SHOT_FRAME = 1;
constexpr int RIGHT_SHOT_FRAME = 2;

// The other side of a contact is tagged so on its collider's node or its body's.
bool IsTagged(const Engine::Collision2D& collision, const char* tag) {
    if (collision.Collider && collision.Collider->GetNode().CompareTag(tag))
        return true;
    return collision.Rigidbody && collision.Rigidbody->GetNode().CompareTag(tag);
}

Engine::Vector2 Flat(const Engine::Vector3& v) {
    return {v.x, v.y};
}

}  // namespace

void CannonToy::Describe(Engine::Schema<CannonToy>& schema) {
    schema.Base<Toy>();
    schema.Field("LeftBallColor", &CannonToy::LeftBallColor);
    schema.Field("RightBallColor", &CannonToy::RightBallColor);
    schema.Field("LeftBall", &CannonToy::m_LeftBall);
    schema.Field("RightBall", &CannonToy::m_RightBall);
}

int CannonToy::IgnoreCannonLayer() {
    return Pudlet::LayerMask::NameToLayer("IgnoreCannon");
}

int CannonToy::ToyLayer() {
    return Pudlet::LayerMask::NameToLayer("Toy");
}

KavoMesh::MeshAnimator* CannonToy::Animator() {
    return Engine::CachedInChildren(m_Animator, GetNode(), true);
}

void CannonToy::OnWake() {
    // Found while the burst is still one of the toy's children: it is moved beside the cannon when it plays.
    m_ParticleSystem = GetNode().GetComponentInChildren<CannonParticleSystem>(true);
}

void CannonToy::OnStart() {
    TurnOff();
}

void CannonToy::OnDestroy() {
    for (CannonBall* ball : {LeftBall(), RightBall()})
        if (ball)
            Engine::Node::Destroy(ball->GetNode());
    if (CannonParticleSystem* burst = ParticleSystem())
        Engine::Node::Destroy(burst->GetNode());
}

void CannonToy::TurnOff() {
    StopRoutines(FIRE);
    State = CannonState::Off;
    for (CannonBall* ball : {LeftBall(), RightBall()})
        if (ball)
            ResetBall(*ball);
}

void CannonToy::TurnOn() {
    StopRoutines(FIRE);
    State = CannonState::On;
    for (CannonBall* ball : {LeftBall(), RightBall()})
        if (ball)
            ResetBall(*ball);
    StartFiring(0);
}

// Drops a shot that is still waiting, or the flight timer of the last one, before it sets the new
// delay. After an early hit the old timer therefore cannot burst a later ball.
void CannonToy::StartFiring(float delay) {
    StopRoutines(FIRE);
    // A drag may end as the scene is switched off on the way out: a cannon out of play fires nothing.
    if (GetNode().ActiveInHierarchy())
        StartRoutine(FireAsync(delay), FIRE);
}

void CannonToy::OnDragEnded2D(Utils::RigidbodyDrag2D& drag) {
    Toy::OnDragEnded2D(drag);
    // Later drags find the state On and change nothing, so moving a firing cannon neither stops
    // nor restarts its rhythm.
    if (State == CannonState::Off && !Spawner())
        TurnOn();
}

// Makes a ball ready for its next shot: switched off, without motion, on the cannon's x and y but
// at its own depth. The body is made kinematic so that forces do not move it, and FireAsync has to
// make it dynamic again.
void CannonToy::ResetBall(CannonBall& ball) {
    ball.Cannon = this;
    Engine::Node& node = ball.GetNode();
    node.SetLocalRotation(Engine::Quaternion(1, 0, 0, 0));
    Engine::Vector3 at = GetNode().Position();
    Engine::Vector3 position = node.Position();
    node.SetPosition({at.x, at.y, position.z});
    if (Engine::Rigidbody2D* body = ball.Body()) {
        body->SetAngularVelocity(0);
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
        body->SetVelocity({0, 0});
    }
    node.SetActive(false);
    // FireAsync does not set the layer itself, so it relies on this line for the ball to start out
    // ignoring its cannon.
    node.SetLayer(IgnoreCannonLayer());
}

void CannonToy::ExplodeBall(CannonBall& ball) {
    // ResetBall switches the ball off, so several contacts or a tap on the same ball lead to one
    // burst and one reload.
    if (!ball.GetNode().ActiveInHierarchy())
        return;
    Engine::Ref<CannonBall> handle = &ball;
    // Both balls share one burst, so the drift of an earlier one is dropped before the new one
    // begins.
    StopRoutines(EXPLODE);
    if (GetNode().ActiveInHierarchy())
        StartRoutine(ExplodeAsync(handle), EXPLODE);
    StartFiring(RELOAD_SECONDS);
    // The scene is told before ResetBall, while the ball is still where it burst. ExplodeAsync is
    // started ahead of the reset as well, because it reads the ball's position and velocity.
    if (PlaytimeSceneController* scene = Scene())
        scene->OnCannonBallExploded(*this, ball);
    ResetBall(ball);
}

void CannonToy::OnCannonBallCollisionEnter2D(CannonBall& ball, const Engine::Collision2D& collision) {
    // A ball still on the ignoring layer has not left the mouth, so whatever it touches bursts it.
    // Past the mouth a toy bursts it anywhere, but the floor only when the ball is out of view;
    // without a renderer the ball counts as in view.
    bool leaving = ball.GetNode().Layer() == IgnoreCannonLayer();
    Engine::Renderer* renderer = ball.Renderer();
    bool offScreen = renderer && !renderer->IsVisible();
    if (leaving || IsTagged(collision, TOY_TAG) || (IsTagged(collision, FLOOR_TAG) && offScreen))
        ExplodeBall(ball);
}

void CannonToy::OnCannonBallTouchBegan(CannonBall& ball, const std::shared_ptr<KavoTouch::Touch>&) {
    ExplodeBall(ball);
}

Engine::Routine CannonToy::FireAsync(float delay) {
    co_await Engine::Seconds(delay);
    // Even with a delay of 0 the shot waits for a fixed step, so its impulses are given in time
    // with the physics.
    auto step = std::make_shared<Engine::NextFixedStep>();
    co_await step;
    // After the left ball comes the right one; in other cases, such as no shot yet, the left one
    // is taken.
    CannonBall* ball = CurrentBall.Get() == LeftBall() ? RightBall() : LeftBall();
    if (!ball)
        co_return;
    CurrentBall = ball;
    Engine::Ref<CannonBall> fired = ball;

    // Without this, the pending reset of an earlier shot could cut the new shot's frame short.
    StopRoutines(RESET_ANIMATION);
    if (KavoMesh::MeshAnimator* animator = Animator())
        animator->Jump(ball == LeftBall() ? LEFT_SHOT_FRAME : RIGHT_SHOT_FRAME);
    StartRoutine(ResetAnimationAsync(SHOT_FRAME_SECONDS), RESET_ANIMATION);

    int direction = ball->Direction();
    Engine::Node& node = GetNode();
    // The direction picks the mouth, +1 at positive local x and -1 at negative. TransformPoint
    // applies the cannon's turn, so a tipped cannon shoots from where its mouth really is.
    Engine::Vector2 muzzle = Flat(node.TransformPoint({MUZZLE * static_cast<float>(direction), 0, 0}));
    Engine::Rigidbody2D* cannonBody = Body();
    float turn = cannonBody ? cannonBody->Rotation() : node.EulerAngles().z;
    Engine::Node& ballNode = ball->GetNode();
    ballNode.SetActive(true);
    ball->Cannon = this;
    // As a sibling the ball flies free; as a child it would be carried along whenever the cannon
    // moved.
    ballNode.SetParent(node.Parent());
    Engine::Vector3 depth = ballNode.Position();
    ballNode.SetPosition({muzzle.x, muzzle.y, depth.z});
    ballNode.SetRotation(node.Rotation());
    if (Engine::Rigidbody2D* body = ball->Body()) {
        // ResetBall left the body kinematic, and a kinematic body does not respond to the impulse
        // below.
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetVelocity({0, 0});
        body->SetAngularVelocity(0);
        // The impulse acts along the ball's own x axis, so the ball has to be turned first: at 90
        // degrees and direction +1 it flies straight up.
        Engine::Vector3 angles = ballNode.EulerAngles();
        ballNode.SetEulerAngles({angles.x, angles.y, turn});
        body->AddRelativeForce({SHOT_IMPULSE * static_cast<float>(direction), 0}, Engine::ForceMode2D::Impulse);
    }
    if (cannonBody)
        cannonBody->AddRelativeForce({SHOT_IMPULSE * RECOIL_SHARE * static_cast<float>(direction), 0},
                                     Engine::ForceMode2D::Impulse);
    if (PlaytimeSceneController* scene = Scene())
        scene->OnCannonBallFired(*this, *ball);

    co_await Engine::Seconds(FLIGHT_SECONDS);
    // ExplodeBall replaces the FIRE routine, this one included, so nothing that must still run may
    // follow it.
    if (CannonBall* flying = fired.Get())
        ExplodeBall(*flying);
}

Engine::Routine CannonToy::ExplodeAsync(Engine::Ref<CannonBall> ball) {
    CannonParticleSystem* burst = ParticleSystem();
    if (!burst || !ball)
        co_return;
    Engine::Color colour = ball.Get() == LeftBall() ? LeftBallColor : RightBallColor;
    if (Engine::ParticleSystem* system = burst->System())
        system->SetStartColor(colour);
    Engine::Node& node = burst->GetNode();
    node.SetParent(GetNode().Parent());
    Engine::Vector3 at = ball->GetNode().Position();
    node.SetPosition({at.x, at.y, node.Position().z});
    burst->Play();
    Engine::Rigidbody2D* body = ball->Body();
    // The velocity is copied before the first wait, because ResetBall then sets the ball's own to
    // zero and the drift goes on without the ball.
    Engine::Vector2 velocity = body ? body->Velocity() : Engine::Vector2(0.0f);
    // The burst drifts on in the ball's direction at a fifth of its speed.
    Engine::Ref<CannonParticleSystem> drifting = burst;
    float elapsed = 0;
    while (elapsed < BURST_DRIFT_SECONDS) {
        co_await Engine::NextFrame();
        // The burst may have been destroyed during the wait, so the reference is tested again on
        // each frame before it is used.
        if (!drifting)
            co_return;
        float dt = Engine::Time::DeltaTime();
        elapsed += dt;
        Engine::Vector2 move = velocity * dt * BURST_DRIFT_SHARE;
        drifting->GetNode().Translate({move.x, move.y, 0}, true);
    }
}

Engine::Routine CannonToy::ResetAnimationAsync(float delay) {
    co_await Engine::Seconds(delay);
    if (KavoMesh::MeshAnimator* animator = Animator())
        animator->Jump(REST_FRAME);
}

}  // namespace Pudlet::Play
