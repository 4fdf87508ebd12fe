/*
 * Runs a baby as a state machine whose states choose the animation and whose animations, when they
 * end, often choose the next state. SetState is the one path between states: it releases what the
 * old state held, then OnStateDidChange starts the new animation, and OnMeshAnimatorStop carries
 * the chain on. OnUpdate moves the baby by state, with CrawlStep for crawling on the floor and
 * UpdatePseudoPhysics for falling, sliding and straightening up, while a carried baby moves only
 * in touch callbacks. Touches, sleeping and wandering all steer a crawl through
 * MovementTouchUpdate, which stores a target that CrawlStep works towards. The enabled babies
 * share a list and one hero, who is elected on demand and never wanders off by itself.
 */
#include "pudlet/world/world_baby.h"

#include <algorithm>
#include <cmath>

#include "animation/mesh/mesh_animator.h"
#include "animation/mesh/mesh_animator_multiplexer.h"
#include "animation/mesh/mesh_animator_observer.h"
#include "devtools/dev_ui.h"
#include "foundation/math/math_util.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/gui/gui.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/activity_trigger.h"
#include "pudlet/world/camera_controller.h"
#include "pudlet/world/game.h"
#include "pudlet/world/world_scene_controller.h"
#include "pudlet/world/world_state.h"
#include "pudlet/world/wrap.h"
#include "pudlet/world/wrap_controller.h"

namespace Pudlet::World {

ENGINE_REGISTER(WorldBaby, "Pudlet.World.WorldBaby");

using State = WorldBaby::WorldBabyState;

constexpr float DISTANT_FROM_CAMERA = 8.0f;      // units: farther off, looping animations rest
constexpr float FAST_CRAWL_PER_FRAME = 0.05f;    // units a frame, 3 units a second at 60
constexpr float CRAWL_PER_FRAME = 0.016666668f;  // units a frame, 1 unit a second at 60
// The square of 0.1 units, so DecideGesture can compare squared lengths without a root.
constexpr float GESTURE_DISTANCE_SQUARED = 0.010000001f;
constexpr float LIFT_SLOPE = 0.577f;      // tan of 30 degrees
constexpr float TILT_SOFT_LIMIT = 20.0f;  // degrees: beyond this the tilt grows ever more slowly
constexpr float TILT_SMOOTHING = 0.2f;    // seconds
// The share of the gap to the finger added to the velocity on each touch move; like CARRY_DAMPING
// it is applied per move, not per second.
constexpr float CARRY_SPRING = 0.5f;
constexpr float CARRY_DAMPING = 0.95f;
constexpr float SET_DOWN_HEIGHT = 0.75f;  // units from the floor within which a drop sets itself down
constexpr float SET_DOWN_RISE = 0.25f;    // units a second: the fastest rise that still sets down
constexpr int SET_DOWN_FRAME = 6;
constexpr float MOVE_DEAD_ZONE = 0.25f;  // units
constexpr float ARRIVAL_DISTANCE = 0.01f;
constexpr float SITTING_SPACING = 1.75f;  // units kept from a sitting baby at the end of a slow crawl
constexpr float LANDING_HEIGHT = 0.1f;
constexpr float SLEEP_DELAY = 0.5f;     // seconds sitting in the area before heading to bed
constexpr float SLEEP_COOLDOWN = 5.0f;  // seconds awake before sleeping again
constexpr float WANDER_AFTER = 4.0f;    // seconds sitting
constexpr float WANDER_MIN = 3.0f, WANDER_MAX = 6.0f;
constexpr float HOP_CLEARANCE = 0.5f;
constexpr float FAST_THROW = 12.5f, FASTEST_THROW = 25.0f, THROW_BRAKE = 10.0f;
constexpr float BOUNCE_KEEP_X = 0.1f, BOUNCE_KEEP_Y = -0.2f;
constexpr float SLIDE_KEEP = 0.95f;
constexpr float STRAP_REST_SCALE = 0.05f;
constexpr float STRAP_MAX_SCALE = 3.0f;
constexpr float STRAP_RETRACT = -8.0f;  // per second squared
constexpr float STRAP_SNAP = -12.0f;

void WorldBaby::Describe(Engine::Schema<WorldBaby>& schema) {
    schema.Field("m_BabyName", &WorldBaby::m_BabyName);
    schema.Field("m_FloorY", &WorldBaby::m_FloorY);
    schema.Field("m_TouchPriority", &WorldBaby::m_TouchPriority);
    schema.Field("m_CarryOffset", &WorldBaby::m_CarryOffset);
    schema.Field("m_CarryDiaperObject", &WorldBaby::m_CarryDiaperObject);
    schema.Field("m_CrawlingSpeed", &WorldBaby::m_CrawlingSpeed);
    schema.Field("m_SleepDirection", &WorldBaby::m_SleepDirection);
    schema.Field("m_SleepCenterOffset", &WorldBaby::m_SleepCenterOffset);
    schema.Operation("BecomeHero", &WorldBaby::BecomeHero);
}

void WorldBaby::Reset() {
    m_FloorY = -2.6f;
    m_TouchPriority = 20;
    m_CrawlingSpeed = 1.0f;
    m_SleepDirection = 1.0f;
    m_SleepCenterOffset = 0.0f;
}

// ---- Registry and hero --------------------------------------------------------------------------------------

WorldBaby* WorldBaby::Hero() {
    // The hero is elected lazily: the baby with the active name wins, otherwise one is picked at
    // random. With no babies registered the result is null, so callers must allow for that.
    if (!s_Hero && !s_All.empty()) {
        BabyPuppet::BabyName active = Activity::ActivityBabyChooser::ActiveBaby();
        WorldBaby* chosen = nullptr;
        for (WorldBaby* baby : s_All)
            if (baby->m_BabyName == active) {
                chosen = baby;
                break;
            }
        if (!chosen) {
            Engine::Log::Warning("Couldn't find active baby {0}, using random", BabyNameText(active));
            chosen = s_All[static_cast<size_t>(Engine::Random::Range(0, static_cast<int>(s_All.size())))];
        }
        SetHero(chosen);
    }
    return s_Hero;
}

// Both babies and the shared event hear of the change before s_Hero is written, and again
// afterwards, so a "will change" listener still reads the old hero. Either side may be null.
// Setting the same hero again raises no events.
void WorldBaby::SetHero(WorldBaby* hero) {
    if (hero == s_Hero)
        return;
    WorldBaby* old = s_Hero;
    if (old)
        old->OnHeroWillChangeInternal(old, hero);
    if (hero)
        hero->OnHeroWillChangeInternal(old, hero);
    OnHeroWillChange(old, hero);
    s_Hero = hero;
    if (old)
        old->OnHeroDidChangeInternal(old, hero);
    if (hero)
        hero->OnHeroDidChangeInternal(old, hero);
    OnHeroDidChange(old, hero);
}

bool WorldBaby::IsAnyDragging() {
    return std::any_of(s_All.begin(), s_All.end(), [](WorldBaby* baby) { return baby->IsDragging(); });
}

std::string WorldBaby::MakeWorldStateKey(BabyPuppet::BabyName name) {
    return std::string("WorldBaby-") + BabyNameText(name);
}

void WorldBaby::Register(WorldBaby* baby) {
    if (std::find(s_All.begin(), s_All.end(), baby) == s_All.end())
        s_All.push_back(baby);
}

void WorldBaby::Deregister(WorldBaby* baby) {
    // The baby leaves the list before the hero is cleared, so a listener that calls Hero() once
    // s_Hero is null can't elect the baby that is going away.
    std::erase(s_All, baby);
    if (s_Hero == baby)
        SetHero(nullptr);
}

// Swaps the first "{0}" for a side, so "Crawl{0}" with facing -1 gives "CrawlLeft". Zero counts as
// right, and a name without the mark comes back unchanged.
std::string WorldBaby::GetAnimatorName(const std::string& animBaseName, int facing) {
    std::string name = animBaseName;
    if (size_t at = name.find("{0}"); at != std::string::npos)
        name.replace(at, 3, facing < 0 ? "Left" : "Right");
    return name;
}

// Gives the shorter way round a world that wraps. With a width of 20, going from 9 to -9 is -18
// directly, which becomes +2 across the seam. Only one width is ever added or removed, so the
// points must lie less than one and a half widths apart.
float WorldBaby::GetWrappedDelta(float x0, float x1) {
    float delta = x1 - x0;
    if (delta > Game::WidthInMeters * 0.5f)
        delta -= Game::WidthInMeters;
    else if (delta < -Game::WidthInMeters * 0.5f)
        delta += Game::WidthInMeters;
    return delta;
}

// Finds the launch speed for an arc that peaks a clearance above the higher of the two points and
// comes down on the target. With gravity 9.8, level ground and clearance 0.5, vy is about 3.13 and
// the flight lasts about 0.64 seconds, so a target 1 unit away needs vx of about 1.57. Gravity may
// have either sign but must not be zero, and clearance should be positive.
Engine::Vector3 WorldBaby::GetThrowVelocity(Engine::Vector3 current, Engine::Vector3 target, float clearance,
                                            float gravity) {
    float g = std::abs(gravity);
    float dy = target.y - current.y;
    float vy = dy > 0.0f ? std::sqrt(2.0f * g * (dy + clearance)) : std::sqrt(2.0f * g * clearance);
    float h = dy > 0.0f ? clearance : clearance - dy;
    // The divisor is the time of flight: vy / g to climb to the peak, then the time to fall the
    // height h from there to the target.
    float vx = (target.x - current.x) / (vy / g + std::sqrt(2.0f * h / g));
    return {vx, vy, 0.0f};
}

// Eases an angle towards its target like a critically damped spring, keeping its rate in speed
// between calls. Callers must therefore pass the same speed variable each frame.
float WorldBaby::SmoothAngle(float current, float target, float& speed, float deltaTime) {
    // Moves the target to the turn nearest the current angle: from 350 towards 0 it aims at 360
    // and goes 10 degrees forward, not 350 back.
    target = current + KavoUtils::MathUtil::WrappedAngle(target - current);
    float omega = 2.0f / std::max(TILT_SMOOTHING, 0.0001f);
    float x = omega * deltaTime;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float k = (speed + omega * change) * deltaTime;
    speed = (speed - omega * k) * e;
    float result = target + (change + k) * e;
    // The result has passed the target or sits exactly on it, so it stops there with no speed
    // left, which prevents swinging to and fro.
    if ((target - current > 0.0f) == (result > target)) {
        result = target;
        speed = 0.0f;
    }
    return result;
}

// ---- Properties ---------------------------------------------------------------------------------------------

float WorldBaby::SleepPosition() const {
    return Position().x + m_SleepCenterOffset;
}

// The result is a distance per frame, not per second: CrawlStep adds it to the position without
// multiplying by the frame time.
float WorldBaby::CrawlingSpeed() const {
    return m_CrawlingSpeed * (m_State == State::CrawlingFast ? FAST_CRAWL_PER_FRAME : CRAWL_PER_FRAME);
}

float WorldBaby::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

// These are the states from which a crawl may start and in which a baby keeps its place, so that
// slow crawlers leave room around it.
bool WorldBaby::IsSittingState() const {
    return m_State == State::Sitting || m_State == State::Happy || m_State == State::ShakeItOff;
}

Engine::Vector3 WorldBaby::Position() const {
    return GetNode().Position();
}

// Moves should go through here and not straight to the node, so that the Wrap is refreshed with
// each new position.
void WorldBaby::SetPosition(const Engine::Vector3& position) {
    GetNode().SetPosition(position);
    if (World::Wrap* wrap = GetWrap())
        wrap->RefreshPosition();
}

// The exact comparisons work because the motion code assigns m_FloorY and zero outright when a
// baby settles. Code that merely brings y close to the floor would leave the baby ungrounded, and
// it could not crawl, sleep or wander.
bool WorldBaby::IsGrounded() const {
    return Position().y == m_FloorY && m_Velocity.y == 0.0f;
}

bool WorldBaby::IsAtRest() const {
    return m_Velocity.x == 0.0f && m_Velocity.y == 0.0f && Position().y == m_FloorY && Tilt() == 0.0f;
}

bool WorldBaby::IsInSleepingArea() const {
    SleepingArea* area = SleepingArea::Current();
    return area && area->InRange(SleepPosition());
}

// The spot is held as an area and an index, and looked up afresh each time. Null means no spot is
// chosen, the area is gone or the index no longer fits the list.
SleepingArea::SleepingSpot* WorldBaby::GetSleepingSpot() const {
    if (!m_SleepingArea || m_SleepingSpotIndex < 0)
        return nullptr;
    auto& spots = m_SleepingArea->SleepingSpots();
    return m_SleepingSpotIndex < static_cast<int>(spots.size()) ? &spots[static_cast<size_t>(m_SleepingSpotIndex)]
                                                                : nullptr;
}

float WorldBaby::Gravity() const {
    WorldSceneController* scene = WorldSceneController::Current();
    return scene ? scene->Gravity() : -9.8f;
}

// Wrapped so that a lean to the other side reads as a small negative angle, -10 and not 350, and
// can be eased back to zero by the short way.
float WorldBaby::Tilt() const {
    return KavoUtils::MathUtil::WrappedAngle(GetNode().EulerAngles().z);
}

void WorldBaby::SetTilt(float degrees) {
    Engine::Vector3 angles = GetNode().EulerAngles();
    angles.z = degrees;
    GetNode().SetEulerAngles(angles);
}

KavoMesh::MeshAnimatorMultiplexer* WorldBaby::Mux() {
    return Engine::CachedInChildren(m_Mux, GetNode(), true);
}

World::Wrap* WorldBaby::GetWrap() {
    return Engine::CachedOnNode(m_Wrap, GetNode());
}

WrapController* WorldBaby::GetWrapController() {
    return Engine::CachedInParent(m_WrapController, GetNode());
}

// Without a node of its own this falls back to the baby's node, as CarryDiaper does. Code that
// moves, scales or hides these nodes must first compare addresses, or it would alter the whole
// baby.
Engine::Node& WorldBaby::CarryOffset() {
    return m_CarryOffset ? *m_CarryOffset : GetNode();
}

Engine::Node& WorldBaby::CarryDiaper() {
    return m_CarryDiaperObject ? *m_CarryDiaperObject : GetNode();
}

// The touch area belongs to the animation on show, so it changes with the pose. With nothing shown
// it is null and OnTouchBegan refuses the touch.
Engine::Collider2D* WorldBaby::CurrentCollider() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* shown = mux ? mux->Animator() : nullptr;
    return shown ? shown->GetComponent<Engine::Collider2D>() : nullptr;
}

// The crawl target is a node with its own Wrap beside the baby, under the same parent, so target
// and baby are wrapped in the same way. It is made on first use at the baby's position, which
// means a target never set is already reached.
World::Wrap& WorldBaby::TargetMovementWrap() {
    if (!m_TargetMovementWrap) {
        Engine::Node& node = Engine::Node::Create("MoveTarget" + GetNode().Name(), GetNode().Parent());
        node.SetPosition(Position());
        m_TargetMovementWrap = &node.AddComponent<World::Wrap>();
        m_TargetMovementWrap->RefreshPosition();
    }
    return *m_TargetMovementWrap;
}

float WorldBaby::TargetMovementX() {
    return TargetMovementWrap().DisplayPosition().x;
}

void WorldBaby::SetTargetMovementX(float x) {
    World::Wrap& target = TargetMovementWrap();
    target.GetNode().SetPosition({x, target.Position().y, target.Position().z});
    target.RefreshPosition();
}

// ---- Life cycle ---------------------------------------------------------------------------------------------

void WorldBaby::OnEnable() {
    Register(this);
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_TouchPriority, true);
    if (WrapController* wrap = GetWrapController())
        m_HardWrapConnection = wrap->OnHardWrap.Subscribe(this, &WorldBaby::OnHardWrap);
    RestoreFromWorldState();
}

void WorldBaby::OnDisable() {
    Deregister(this);
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    // Reads only the controller already cached, so no lookup is made while the baby is being
    // disabled.
    if (WrapController* wrap = m_WrapController.Get())
        wrap->OnHardWrap.Unsubscribe(m_HardWrapConnection);
    if (WorldSceneController* scene = WorldSceneController::Current())
        scene->OnSceneTransitionedOut.Unsubscribe(m_TransitionedOutConnection);
    SaveToWorldState();
}

void WorldBaby::OnStart() {
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux()) {
        for (const auto& animator : mux->Animators()) {
            if (!animator)
                continue;
            auto& observer = animator->GetNode().AddComponent<KavoMesh::MeshAnimatorObserver>();
            // The delegates hold a Ref and test it on each call, so an animator that outlives the
            // baby calls nothing.
            Engine::Ref<WorldBaby> self(this);
            observer.SetJumpDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorJump(a);
            });
            observer.SetPlayDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorPlay(a);
            });
            observer.SetStopDelegate([self](KavoMesh::MeshAnimator& a) {
                if (self)
                    self->OnMeshAnimatorStop(a);
            });
        }
    }
    // A state set before the start is kept; only a baby that has none yet sits down.
    if (m_State == State::Unknown)
        SetState(State::Sitting);
    UpdateCarryDiaper(false);
    if (WorldSceneController* scene = WorldSceneController::Current())
        m_TransitionedOutConnection = scene->OnSceneTransitionedOut.Subscribe(this, &WorldBaby::OnSceneTransitionedOut);
    // The per-baby window is for development only; release builds refuse it.
    Engine::Ref<WorldBaby> self(this);
    auto client = KavoDebug::DevUI::AddDebugOnGUI(
        fmt::format("Baby {0}", GetNode().Name()), this,
        [self]() {
            if (self)
                Engine::Gui::Text(self->DebugText());
        },
        false, false);
    if (client)
        client->SetEnabled(false);
}

// The numbered marks print out of argument order: {5} is the animator on show and {6} the base
// name last asked for, which differ when an animation is missing. The "dir" value tells whether
// the animation has left and right forms, not which way the baby faces.
std::string WorldBaby::DebugText() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* shown = mux ? mux->Animator() : nullptr;
    return fmt::format("Baby: {0} ({1})\n{5}\n{6} (dir:{7})\nGrounded:{2}\nAt Rest:{3}\nVel:{4:.4f}", GetNode().Name(),
                       static_cast<int>(m_State), IsGrounded(), IsAtRest(), glm::length(m_Velocity),
                       shown ? shown->GetNode().Name() : std::string(), m_CurrentAnimBaseName,
                       m_IsCurrentAnimDirectional);
}

void WorldBaby::OnUpdate() {
    CameraController* camera = CameraController::Current();
    m_IsDistantFromCamera = camera && std::abs(camera->GetNode().Position().x - Position().x) > DISTANT_FROM_CAMERA;
    // Carrying has no case, because CarryStep moves the baby from the touch callbacks and physics
    // here would pull against the finger.
    switch (m_State) {
        case State::Sitting:
            UpdatePseudoPhysics();
            UpdateSleeping();
            UpdateWandering();
            break;
        case State::Happy:
        case State::ShakeItOff:
        case State::Sleeping:
            UpdatePseudoPhysics();
            break;
        case State::Crawling:
        case State::CrawlingFast:
            // A crawl begun in the air, or interrupted by a height change, first falls under
            // physics and goes on once the baby rests exactly on the floor.
            if (IsGrounded())
                CrawlStep();
            else
                UpdatePseudoPhysics();
            break;
        case State::Dropped:
            // Physics runs first so that LandingCheck judges this frame's height and speed.
            UpdatePseudoPhysics();
            LandingCheck();
            break;
        default:
            break;
    }
    UpdateCarryDiaper(!m_IsDistantFromCamera);
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* shown = mux ? mux->Animator() : nullptr;
    // Only loops are paused at a distance. Transitions play to their end, because
    // OnMeshAnimatorStop needs that end to move the baby on to its next animation or state.
    if (shown && shown->IsLoop()) {
        if (m_IsDistantFromCamera)
            shown->Stop();
        else
            shown->Play();
    }
}

// ---- States and animation -----------------------------------------------------------------------------------

void WorldBaby::SetState(WorldBabyState state) {
    // Asking for the current state does nothing, so its animation and timer aren't restarted.
    // OnSceneTransitionedOut goes by way of Unknown for this reason.
    if (state == m_State)
        return;
    WorldBabyState old = m_State;
    OnStateWillChange(old, state);
    m_State = state;
    // The state and its start time are stored before OnStateDidChange, so what that method calls
    // already sees the new state.
    m_StateStartTime = Engine::Time::Now();
    OnStateDidChange(old, state);
}

void WorldBaby::OnStateWillChange(WorldBabyState oldState, WorldBabyState) {
    if (oldState != State::Sleeping)
        return;
    // The spot must be freed before the area and index are cleared, since GetSleepingSpot needs
    // both to find it. Otherwise it would stay occupied for good.
    if (SleepingArea::SleepingSpot* spot = GetSleepingSpot())
        spot->IsOccupied = false;
    m_SleepingArea.Reset();
    m_SleepingSpotIndex = -1;
    m_LastSleepTime = Engine::Time::Now();
}

void WorldBaby::OnStateDidChange(WorldBabyState oldState, WorldBabyState newState) {
    bool fromCrawling = oldState == State::Crawling || oldState == State::CrawlingFast;
    switch (newState) {
        // Unknown is the clean slate: it lets go of the touch, which also ends FollowTouch, and
        // puts the baby on the floor without speed. The tilt is left to UpdatePseudoPhysics.
        case State::Unknown: {
            m_Touch.reset();
            m_IsFollowingTouch = false;
            Engine::Vector3 position = Position();
            position.y = m_FloorY;
            SetPosition(position);
            m_Velocity = Engine::Vector3(0.0f);
            break;
        }
        case State::Sitting:
            if (fromCrawling)
                PlayDirectional(DIR_ANIM_CRAWLING_TO_SITTING);
            else if (oldState == State::Sleeping)
                PlayDirectional(DIR_ANIM_SLEEPING_TO_SITTING);
            else
                Play(ANIM_SITTING);
            // The timer gets a random head start so babies that sit down together don't all leave
            // together. With WANDER_AFTER at 4 seconds they go after 3.5 to 4 seconds of sitting.
            m_IdleWanderingTime = Engine::Random::Range(0.0f, 0.5f);
            break;
        case State::Happy:
            Play(ANIM_HAPPY);
            break;
        case State::ShakeItOff:
            Play(ANIM_DROP_SHAKE_OFF);
            break;
        case State::Sleeping:
            if (SleepingArea::SleepingSpot* spot = GetSleepingSpot())
                spot->IsOccupied = true;
            // Turning comes first, because the next call picks the left or right animator from the
            // facing.
            Face(m_SleepDirection);
            if (fromCrawling)
                PlayDirectional(DIR_ANIM_SLEEPING_TO_CRAWLING, 0, true);
            else
                PlayDirectional(DIR_ANIM_SITTING_TO_SLEEPING);
            break;
        case State::Crawling:
            // A baby already crawling changes its loop at once. Any other plays the getting-up
            // animation, and OnMeshAnimatorStop then starts the loop that fits the state at that
            // moment.
            PlayDirectional(oldState == State::CrawlingFast ? DIR_ANIM_CRAWLING : DIR_ANIM_SITTING_TO_CRAWLING);
            break;
        case State::CrawlingFast:
            PlayDirectional(oldState == State::Crawling ? DIR_ANIM_CRAWLING_FAST : DIR_ANIM_SITTING_TO_CRAWLING);
            break;
        case State::Walking:
            Play(ANIM_STANDING);
            break;
        case State::Carrying:
            if (fromCrawling)
                PlayDirectional(DIR_ANIM_CRAWLING_TO_PICKUP);
            else if (oldState == State::Sleeping)
                PlayDirectional(DIR_ANIM_SLEEPING_TO_PICKUP);
            else
                PlayDirectional(DIR_ANIM_SITTING_TO_PICKUP);
            break;
        case State::Dropped:
            // A gentle release near the floor plays the pick-up backwards, and its end leads to
            // Sitting. Let go at rest 0.5 units up, the baby is set down; from 1 unit up it plays
            // the drop, and LandingCheck watches for the floor.
            if (std::abs(Position().y - m_FloorY) < SET_DOWN_HEIGHT && m_Velocity.y <= SET_DOWN_RISE)
                PlayDirectional(DIR_ANIM_SITTING_TO_PICKUP, SET_DOWN_FRAME, true);
            else
                PlayDirectional(DIR_ANIM_DROP);
            break;
    }
}

// The link from animations back to states. The state is checked again in many branches because a
// touch may have changed it while the animation ran, and an old ending must not undo that.
void WorldBaby::OnMeshAnimatorStop(KavoMesh::MeshAnimator& animator) {
    // A stop before the end, such as OnUpdate pausing a distant loop, must not count as finished.
    if (!animator.IsComplete())
        return;
    const std::string& name = animator.GetNode().Name();
    if (IsDirAnimator(&animator, DIR_ANIM_SITTING_TO_CRAWLING)) {
        PlayDirectional(m_State == State::CrawlingFast ? DIR_ANIM_CRAWLING_FAST : DIR_ANIM_CRAWLING);
    } else if (IsDirAnimator(&animator, DIR_ANIM_CRAWLING_TO_SITTING) ||
               IsDirAnimator(&animator, DIR_ANIM_SLEEPING_TO_SITTING)) {
        Play(ANIM_SITTING);
    } else if (IsDirAnimator(&animator, DIR_ANIM_DROP_HIT_FLOOR)) {
        // In the sleeping area the shake-off is skipped, so the baby sits at once and
        // UpdateSleeping can soon take over.
        if (m_State == State::Dropped)
            SetState(IsInSleepingArea() ? State::Sitting : State::ShakeItOff);
    } else if (name == ANIM_DROP_SHAKE_OFF) {
        if (m_State == State::ShakeItOff)
            SetState(State::Sitting);
    } else if (IsDirAnimator(&animator, DIR_ANIM_SITTING_TO_PICKUP)) {
        // The same animation serves two ends: backwards it has set the baby down, forwards it has
        // lifted it.
        if (animator.Direction() == KavoMesh::MeshAnimatorDirection::Reverse)
            SetState(State::Sitting);
        else
            PlayDirectional(DIR_ANIM_PICKED_UP);
    } else if (IsDirAnimator(&animator, DIR_ANIM_CRAWLING_TO_PICKUP) ||
               IsDirAnimator(&animator, DIR_ANIM_SLEEPING_TO_PICKUP)) {
        PlayDirectional(DIR_ANIM_PICKED_UP);
    } else if (IsDirAnimator(&animator, DIR_ANIM_SITTING_TO_SLEEPING)) {
        if (m_State == State::Sleeping)
            PlayDirectional(DIR_ANIM_SLEEPING);
        else
            Play(ANIM_SITTING);
    } else if (IsDirAnimator(&animator, DIR_ANIM_SLEEPING_TO_CRAWLING)) {
        if (m_State == State::Sleeping)
            PlayDirectional(DIR_ANIM_SLEEPING);
        else
            PlayDirectional(m_State == State::CrawlingFast ? DIR_ANIM_CRAWLING_FAST : DIR_ANIM_CRAWLING);
    } else if (name == ANIM_HAPPY) {
        if (m_State == State::Happy)
            SetState(State::Sitting);
    }
}

void WorldBaby::Play(const std::string& animName, int frame) {
    // Cleared before the Face call below, which would otherwise replay this animation as a
    // directional one. That call leaves the baby facing right, since these animations have a
    // single form.
    m_IsCurrentAnimDirectional = false;
    m_CurrentAnimBaseName = animName;
    if (KavoMesh::MeshAnimatorMultiplexer* mux = Mux()) {
        KavoMesh::MeshAnimator* animator = mux->GetAnimator(animName);
        if (animator)
            animator->Forward();
        mux->Play(animator, frame);
    }
    Face(1.0f);
}

void WorldBaby::PlayDirectional(const std::string& animBaseName, int frame, bool reverseAnimation) {
    // Recorded before the multiplexer is looked up, so Face knows which animation to replay even
    // if nothing could be played now.
    m_CurrentAnimBaseName = animBaseName;
    m_IsCurrentAnimDirectional = true;
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    if (!mux)
        return;
    KavoMesh::MeshAnimator* animator = GetAnimator(animBaseName);
    if (!animator) {
        Engine::Log::Error("{0} has no animation {1}", GetNode().Name(), GetAnimatorName(animBaseName, m_Facing));
        return;
    }
    if (reverseAnimation) {
        animator->Reverse();
        // In reverse, frame 0 stands for "from the end", since playing backwards from the first
        // frame would finish immediately. An animation whose last index is 9 thus starts at 9.
        if (frame == 0)
            frame = animator->LastIndex();
    } else {
        animator->Forward();
    }
    mux->Play(animator, frame);
}

// Tells whether the animator shows either side of a directional animation. The pair of names is
// built once for each base name and kept, because Shows asks this several times a frame.
bool WorldBaby::IsDirAnimator(const KavoMesh::MeshAnimator* animator, const std::string& animBaseName) {
    if (!animator)
        return false;
    auto found = DirAnimNameCache.find(animBaseName);
    if (found == DirAnimNameCache.end())
        found = DirAnimNameCache
                    .emplace(animBaseName,
                             std::set<std::string>{GetAnimatorName(animBaseName, -1), GetAnimatorName(animBaseName, 1)})
                    .first;
    return found->second.contains(animator->GetNode().Name());
}

KavoMesh::MeshAnimator* WorldBaby::GetAnimator(const std::string& animBaseName) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    return mux ? mux->GetAnimator(GetAnimatorName(animBaseName, m_Facing)) : nullptr;
}

bool WorldBaby::Shows(const std::string& animBaseName) {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    return mux && IsDirAnimator(mux->Animator(), animBaseName);
}

int WorldBaby::ShownFrame() {
    KavoMesh::MeshAnimatorMultiplexer* mux = Mux();
    KavoMesh::MeshAnimator* shown = mux ? mux->Animator() : nullptr;
    return shown ? shown->CurrentIndex() : 0;
}

// Zero counts as right. While m_Facing is still 0 the first call only records the side and leaves
// the carry nodes where they are; later turns mirror them.
void WorldBaby::Face(float dir) {
    int facing = dir < 0.0f ? -1 : 1;
    if (facing == m_Facing)
        return;
    if (m_Facing != 0) {
        Flip(CarryDiaper());
        // Two fallbacks, or two references to one node, must be flipped once, as a second flip
        // would cancel the first.
        if (&CarryOffset() != &CarryDiaper())
            Flip(CarryOffset());
    }
    m_Facing = facing;
    // The other side's animator takes over at the frame on show, so turning in the middle of a
    // crawl doesn't restart the cycle.
    if (m_IsCurrentAnimDirectional)
        PlayDirectional(m_CurrentAnimBaseName, ShownFrame(), false);
}

void WorldBaby::Flip(Engine::Node& node) {
    // Here the node is only the fallback for a missing carry node, and mirroring it would throw
    // the baby across its parent's origin.
    if (&node == &GetNode())
        return;
    Engine::Vector3 local = node.LocalPosition();
    local.x = -local.x;
    node.SetLocalPosition(local);
}

void WorldBaby::BecomeHero(float delay) {
    StartRoutine(BecomeHeroAsync(Engine::Ref<WorldBaby>(this), delay), "BecomeHero");
}

// Takes a Ref and tests it after the wait, because the baby may be gone by then.
Engine::Routine WorldBaby::BecomeHeroAsync(Engine::Ref<WorldBaby> self, float delay) {
    co_await Engine::Seconds(delay);
    if (self)
        SetHero(self.Get());
}

// ---- Sleeping, wandering and the world state ---------------------------------------------------------------

void WorldBaby::UpdateSleeping() {
    SleepingArea* area = SleepingArea::Current();
    if (!area || !IsGrounded() || !IsInSleepingArea() || StateTime() <= SLEEP_DELAY ||
        Engine::Time::Now() <= m_LastSleepTime + SLEEP_COOLDOWN)
        return;
    SleepingArea::SleepingSpot* spot = GetSleepingSpot();
    if (!spot || spot->IsOccupied) {
        spot = area->GetClosestAvailableSleepingSpot(Position().x);
        if (!spot)
            return;
        m_SleepingArea = area;
        // The pointer becomes an index by subtraction, so it has to point into this same area's
        // list of spots.
        m_SleepingSpotIndex = static_cast<int>(spot - area->SleepingSpots().data());
    }
    if (area->InRange(Position().x + m_SleepCenterOffset, spot)) {
        SetState(State::Sleeping);
        return;
    }
    float half = spot->m_Width * 0.5f;
    // Aims at a random point across the spot, less the offset, so that the sleeper's centre and
    // not its node lands there. With centre 4, width 2 and offset 0.5 the target lies between 2.5
    // and 4.5, which puts the centre between 3 and 5. A point within the dead zone moves nothing,
    // and the next frame draws another.
    MovementTouchUpdate(spot->WorldCenter() + Engine::Random::Range(-half, half) - m_SleepCenterOffset, false);
}

void WorldBaby::UpdateWandering() {
    if (this == Hero() || !IsGrounded())
        return;
    // Counts only grounded sitting time; it starts again whenever OnStateDidChange enters Sitting.
    m_IdleWanderingTime += Engine::Time::DeltaTime();
    if (m_IdleWanderingTime > WANDER_AFTER)
        MovementTouchUpdate(
            Position().x + KavoUtils::MathUtil::RandomSign() * Engine::Random::Range(WANDER_MIN, WANDER_MAX), false);
}

void WorldBaby::OnSceneTransitionedOut() {
    // Passing through Unknown drops the touch and all motion, and makes the second call take
    // effect even for a baby that was already sitting.
    SetState(State::Unknown);
    SetState(State::Sitting);
}

void WorldBaby::RestoreFromWorldState() {
    WorldState* state = WorldState::Current();
    if (!state)
        return;
    auto value = state->Restore(MakeWorldStateKey(m_BabyName), false);
    // A missing value or one of another type is ignored, and the baby keeps its present position.
    if (value)
        if (const auto* position = std::get_if<Engine::Vector3>(&*value))
            SetPosition(*position);
}

void WorldBaby::SaveToWorldState() {
    if (WorldState* state = WorldState::Current())
        state->Save(MakeWorldStateKey(m_BabyName), Position());
}

// ---- Touch --------------------------------------------------------------------------------------------------

Engine::Vector3 WorldBaby::WorldTouchPosition(Engine::Vector2 touchScreenPosition) const {
    return KavoTouch::CameraUtils::ScreenToWorldPoint(touchScreenPosition, GetNode());
}

Engine::Vector3 WorldBaby::WorldTouchPosition(const KavoTouch::Touch& touch) const {
    return WorldTouchPosition(touch.Position());
}

Engine::Vector3 WorldBaby::ClampTouchPosition(const KavoTouch::Touch& touch) {
    Engine::Vector3 point = WorldTouchPosition(touch);
    // Keeps the finger at least 0.1 above where the strap is fixed when the baby is on the floor,
    // so the strap always points upwards there. With the floor at -2.6 and the strap at local
    // height 0.5, the lowest point is -2.0.
    point.y = std::max(point.y, m_FloorY + CarryDiaper().LocalPosition().y + 0.1f);
    return point;
}

bool WorldBaby::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A baby follows one finger at a time, and a second touch is refused until the first has
    // ended.
    if (m_Touch)
        return false;
    Engine::Collider2D* collider = CurrentCollider();
    if (!collider || !collider->OverlapPoint(Engine::Vector2(WorldTouchPosition(*touch))))
        return false;
    m_Touch = touch;
    SetHero(this);
    return true;
}

void WorldBaby::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    if (m_State != State::Carrying && !m_IsFollowingTouch)
        DecideGesture(*touch);
    // Tested separately from the step above, so the move that turns the touch into a lift already
    // carries the baby.
    if (m_State == State::Carrying)
        CarryStep(*touch);
}

void WorldBaby::DecideGesture(const KavoTouch::Touch& touch) {
    Engine::Vector2 d =
        Engine::Vector2(WorldTouchPosition(touch)) - Engine::Vector2(WorldTouchPosition(touch.InitialPosition()));
    // Downward movement counts as none, so pulling straight down neither lifts the baby nor makes
    // it crawl.
    d.y = std::max(d.y, 0.0f);
    if (d.x * d.x + d.y * d.y > GESTURE_DISTANCE_SQUARED) {
        // Steeper than 30 degrees is a lift, flatter is a crawl. Moving by (0.1, 0.06) lifts, as
        // 0.06 exceeds 0.0577; moving by (0.1, 0.05) crawls.
        if (d.y > LIFT_SLOPE * std::abs(d.x))
            SetState(State::Carrying);
        else
            StartRoutine(FollowTouch(), "FollowTouch");
    } else if (!touch.IsTap() && m_State == State::Crawling) {
        // A finger held still on a crawling baby for longer than a tap stops it.
        SetState(State::Sitting);
    }
}

// Hangs the baby from the finger: a spring pulls its grip point towards the touch, gravity swings
// it and damping calms it. The velocity left at the end is what throws the baby on release.
void WorldBaby::CarryStep(const KavoTouch::Touch& touch) {
    float dt = Engine::Time::DeltaTime();
    Engine::Vector3 p = ClampTouchPosition(touch);
    Engine::Vector3 spring = p - CarryOffset().Position();
    Engine::Vector3 toTouch = p - Position();
    Engine::Vector3 grip = CarryOffset().LocalPosition();
    // The angle to the finger less the angle to the grip, both measured from straight up, is the
    // turn that brings the grip into line with the finger. These angles grow clockwise and node
    // angles counter-clockwise, hence the change of sign below.
    float a = std::atan2(toTouch.x, toTouch.y) * Engine::Math::RAD_TO_DEG -
              std::atan2(grip.x, grip.y) * Engine::Math::RAD_TO_DEG;
    a = -KavoUtils::MathUtil::WrappedAngle(a);
    // Beyond 20 degrees the excess is squeezed so that the tilt nears 40 but never reaches it. For
    // 40 degrees the sum is 20 + 20 * (1 - 1 / 2), which is 30.
    if (std::abs(a) > TILT_SOFT_LIMIT)
        a = Engine::Math::Sign(a) *
            (TILT_SOFT_LIMIT + TILT_SOFT_LIMIT * (1.0f - 1.0f / (1.0f + 0.05f * (std::abs(a) - TILT_SOFT_LIMIT))));
    // The tilt fades out over the last unit above the floor: half a unit up only half of it is
    // used, and on the floor the baby is upright.
    float target = a * Engine::Math::InverseLerp(m_FloorY, m_FloorY + 1.0f, Position().y);
    float tilt = SmoothAngle(Tilt(), target, m_RotationSpeed, dt);
    float radians = tilt * Engine::Math::DEG_TO_RAD;
    m_Velocity += spring * CARRY_SPRING;
    m_Velocity += Gravity() * dt * Engine::Vector3(std::sin(radians), std::abs(std::cos(radians)), 0.0f);
    m_Velocity *= CARRY_DAMPING;
    m_Velocity.z = 0.0f;
    Engine::Vector3 next = Position() + m_Velocity * dt;
    next.y = std::max(next.y, m_FloorY);
    SetTilt(tilt);
    SetPosition(next);
}

void WorldBaby::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    // Cleared first, so the state changes and the dragging check below already see the finger as
    // lifted, and FollowTouch ends when it next resumes.
    m_Touch.reset();
    bool dropped = false;
    if (m_State == State::Carrying) {
        SetState(State::Dropped);
        dropped = true;
    }
    if (touch->IsTap()) {
        // A tap must not throw the baby, so speed picked up during a short lift is discarded.
        m_Velocity = Engine::Vector3(0.0f);
        if (IsSittingState())
            SetState(State::Happy);
        else if (m_State == State::Sleeping || m_State == State::Crawling)
            SetState(State::Sitting);
    }
    // While another baby is still being dragged, the hero stays as it is.
    if (!IsAnyDragging())
        SetHero(this);
    // Runs last, when state and hero are settled, and passes the caller's touch because m_Touch is
    // already empty.
    if (dropped)
        ActivityTrigger::DropBabyCheck(*touch, *this);
}

void WorldBaby::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A cancelled touch ends like a lifted one; otherwise a carried baby would be left hanging.
    OnTouchEnded(touch);
}

// Works out the target every frame instead of only on touch moves, so a still finger keeps leading
// the baby while the camera travels.
Engine::Routine WorldBaby::FollowTouch() {
    m_IsFollowingTouch = true;
    while (true) {
        if (!m_Touch || !m_IsFollowingTouch) {
            m_IsFollowingTouch = false;
            co_return;
        }
        MovementTouchUpdate(WorldTouchPosition(*m_Touch).x, true);
        co_await Engine::NextFrame();
    }
}

void WorldBaby::MovementTouchUpdate(const KavoTouch::Touch& touch) {
    MovementTouchUpdate(WorldTouchPosition(touch).x, true);
}

// Stores the target first, then starts or speeds up the crawl if the state allows. A slow request
// never slows a fast crawl. Targets within the dead zone are dropped, which keeps the baby from
// fidgeting under a finger.
void WorldBaby::MovementTouchUpdate(float worldX, bool fast) {
    if (std::abs(worldX - Position().x) <= MOVE_DEAD_ZONE)
        return;
    SetTargetMovementX(worldX);
    if (m_State == State::Sleeping) {
        // The first call only wakes the baby. Crawling waits for a later call, once the waking
        // animation is past frame 5.
        SetState(State::Sitting);
        return;
    }
    if (Shows(DIR_ANIM_SLEEPING_TO_SITTING) && ShownFrame() <= 5)
        return;
    if (IsSittingState())
        SetState(fast ? State::CrawlingFast : State::Crawling);
    else if (m_State == State::Crawling && fast)
        SetState(State::CrawlingFast);
}

// ---- Motion -------------------------------------------------------------------------------------------------

void WorldBaby::CrawlStep() {
    float target = TargetMovementX();
    float delta = GetWrappedDelta(Position().x, target);
    Face(delta);
    // The baby advances only while a crawling loop is on show, so it doesn't glide along during
    // the getting-up animation. The velocity here is per frame, unlike the per-second one in the
    // physics.
    if (Shows(DIR_ANIM_CRAWLING) || Shows(DIR_ANIM_CRAWLING_FAST))
        m_Velocity = {CrawlingSpeed() * Engine::Math::Sign(delta), 0.0f, 0.0f};
    else
        m_Velocity = Engine::Vector3(0.0f);  // a slide left over from a throw must not move it once per frame
    float oldX = Position().x;
    Engine::Vector3 position = Position() + m_Velocity;
    SetPosition(position);
    target = TargetMovementX();
    float x = position.x;
    // Also arrived if the step crossed the target: from 0.99 to 1.04 with the target at 1 the sign
    // flips. A fast step of 0.05 could jump over the 0.01 window, and the baby would turn back and
    // forth.
    bool arrived =
        std::abs(x - target) < ARRIVAL_DISTANCE || Engine::Math::Sign(target - oldX) != Engine::Math::Sign(target - x);
    if (!arrived)
        return;
    // Only slow crawls make room; a fast one goes where the finger leads. Heading right to 5 with
    // a baby sitting at 4.5, the target moves on to 4.5 + 1.75, which is 6.25, and the crawl
    // continues.
    if (m_State == State::Crawling) {
        for (WorldBaby* other : s_All) {
            if (other == this || !other->IsSittingState())
                continue;
            if (std::abs(other->Position().x - target) < SITTING_SPACING) {
                SetTargetMovementX(other->Position().x + SITTING_SPACING * Engine::Math::Sign(target - oldX));
                return;
            }
        }
    }
    // Sitting babies go through the physics, which would read a leftover crawl step as a speed and
    // slide the baby on.
    m_Velocity = Engine::Vector3(0.0f);
    SetState(State::Sitting);
}

// Starts the floor-hit animation slightly early, when the baby is falling and is within 0.1 of the
// floor or would pass it in the next step. At 60 frames a second, a fall of 12 units a second
// covers 0.2, so a baby 0.15 up already qualifies. The test at the top makes it fire once per
// drop.
void WorldBaby::LandingCheck() {
    if (!Shows(DIR_ANIM_DROP))
        return;
    float dt = Engine::Time::DeltaTime();
    float y = Position().y;
    bool falling =
        m_Velocity.y < 0.0f && (y - m_FloorY < LANDING_HEIGHT || m_FloorY > y + dt * (m_Velocity.y + Gravity() * dt));
    // A baby let go on the floor line while rising a little settles without ever falling: it has landed too.
    if (falling || IsGrounded())
        PlayDirectional(DIR_ANIM_DROP_HIT_FLOOR);
}

void WorldBaby::UpdatePseudoPhysics() {
    if (IsAtRest())
        return;
    float dt = Engine::Time::DeltaTime();
    SetTilt(SmoothAngle(Tilt(), 0.0f, m_RotationSpeed, dt));
    Engine::Vector3 p = Position();
    // Below the floor, the baby is thrown straight up at a speed that would clear it by
    // HOP_CLEARANCE, so it hops out instead of jumping to the floor line.
    if (p.y < m_FloorY - 0.01f)
        m_Velocity = GetThrowVelocity(p, {p.x, m_FloorY, p.z}, HOP_CLEARANCE, Gravity());
    float vx = m_Velocity.x;
    float vy = m_Velocity.y;
    if (vy > 0.0f)
        vy *= 1.0f - Engine::Math::Clamp(dt, 0.0f, 0.9f);
    // Very fast throws are braked harder the faster they go: nothing at 12.5, 5 per second at
    // 18.75 and 10 at 25. At 60 frames a second the last takes about a sixth of the speed each
    // frame.
    if (std::abs(vx) > FAST_THROW) {
        float brake =
            Engine::Math::Lerp(0.0f, THROW_BRAKE, Engine::Math::InverseLerp(FAST_THROW, FASTEST_THROW, std::abs(vx)));
        vx *= 1.0f - Engine::Math::Clamp(brake * dt, 0.0f, 0.9f);
    }
    Engine::Vector3 velocity;
    Engine::Vector3 next;
    // Close to the floor and nearly still vertically, the baby slides: it keeps 95% of its speed
    // each frame and stops below 0.1. Setting the height exactly to the floor here is what lets
    // IsGrounded and IsAtRest succeed.
    if (std::abs(p.y - m_FloorY) < 0.01f && std::abs(m_Velocity.y) < 0.1f) {
        velocity = {vx * SLIDE_KEEP, 0.0f, 0.0f};
        if (std::abs(velocity.x) < 0.1f)
            velocity.x = 0.0f;
        next = p + velocity * dt;
        next.y = m_FloorY;
    } else {
        velocity = {vx, vy + Gravity() / 60.0f, 0.0f};
        next = p + velocity * dt;
    }
    m_Velocity = velocity;
    if (next.y <= m_FloorY && m_Velocity.y < 0.0f) {
        Engine::Vector3 step = next - p;
        // Cuts the step where the path meets the floor. From 0.1 above with a step of (0.2, -0.2),
        // only half is taken, so the baby lands 0.1 further on. The test avoids dividing by zero
        // when no time has passed.
        if (step.y != 0.0f)
            next = p + step * ((m_FloorY - p.y) / step.y);
        next.y = m_FloorY;
        // A landing keeps a tenth of the sideways speed and returns a fifth of the fall. Landing
        // at 5 units a second bounces up at 1; landing at 0.4 gives 0.08, which the sliding branch
        // then turns into rest.
        m_Velocity = {m_Velocity.x * BOUNCE_KEEP_X, m_Velocity.y * BOUNCE_KEEP_Y, 0.0f};
        if (std::abs(m_Velocity.x) < 0.01f)
            m_Velocity.x = 0.0f;
        if (std::abs(m_Velocity.y) < 0.01f)
            m_Velocity.y = 0.0f;
    }
    SetPosition(next);
}

// ---- The diaper strap ---------------------------------------------------------------------------------------

void WorldBaby::ShowStrap(bool shown) {
    Engine::Node& strap = CarryDiaper();
    // With no strap the node is the baby itself, and hiding that would switch off the whole baby.
    if (&strap != &GetNode() && strap.ActiveSelf() != shown)
        strap.SetActive(shown);
}

// Besides measuring, this turns the strap towards the finger, so calling it changes the scene. The
// length is capped at twice the distance between strap and grip at rest: 0.6 apart gives at most
// 1.2.
float WorldBaby::CarryDiaperLength() {
    if (!m_Touch)
        return 0.0f;
    Engine::Node& strap = CarryDiaper();
    Engine::Vector2 v = Engine::Vector2(ClampTouchPosition(*m_Touch)) - Engine::Vector2(strap.Position());
    strap.SetEulerAngles({0.0f, 0.0f, std::atan2(-v.x, v.y) * Engine::Math::RAD_TO_DEG});
    float rest = glm::length(Engine::Vector2(CarryOffset().LocalPosition()) - Engine::Vector2(strap.LocalPosition()));
    return std::min(glm::length(v), 2.0f * rest);
}

bool WorldBaby::IsCarryDiaperVisible() {
    // With the finger below the lowest allowed point and the strap almost without length there is
    // nothing worth drawing.
    if (m_State == State::Carrying && m_Touch && CarryDiaperLength() <= 0.1f &&
        WorldTouchPosition(*m_Touch).y < m_FloorY + CarryDiaper().LocalPosition().y + 0.1f)
        return false;
    // After a drop the strap stays in view while it shrinks. It hides below 0.1, which it does
    // reach because its resting scale is 0.05.
    if (m_State == State::Dropped && CarryDiaper().LocalScale().y > 0.1f)
        return true;
    if (Shows(DIR_ANIM_PICKED_UP))
        return true;
    int frame = ShownFrame();
    return (Shows(DIR_ANIM_SITTING_TO_PICKUP) && frame > 2) || (Shows(DIR_ANIM_CRAWLING_TO_PICKUP) && frame > 0) ||
           (Shows(DIR_ANIM_SLEEPING_TO_PICKUP) && frame > 2);
}

void WorldBaby::UpdateCarryDiaper(bool animated) {
    Engine::Node& strap = CarryDiaper();
    if (&strap == &GetNode())
        return;
    Engine::Vector3 scale = strap.LocalScale();
    // Far from the camera, and once at the start, the strap goes straight to its resting scale and
    // shows only while the baby is carried.
    if (!animated) {
        scale.y = STRAP_REST_SCALE;
        strap.SetLocalScale(scale);
        ShowStrap(m_State == State::Carrying);
        return;
    }
    ShowStrap(IsCarryDiaperVisible());
    if (m_Touch && m_State == State::Carrying) {
        scale.y = CarryDiaperLength();
        // Keeps the retraction speed primed during the carry, so the strap snaps back on the first
        // frame after release. From a scale of 1 at 60 frames a second it falls to about 0.8 in
        // one frame and is at rest after five.
        m_DiaperScaleSpeed = STRAP_SNAP;
    } else {
        float dt = Engine::Time::DeltaTime();
        m_DiaperScaleSpeed += STRAP_RETRACT * dt;
        scale.y = Engine::Math::Clamp(scale.y + m_DiaperScaleSpeed * dt, STRAP_REST_SCALE, STRAP_MAX_SCALE);
    }
    strap.SetLocalScale(scale);
}

}  // namespace Pudlet::World
