/*
 * Draws an arm as a ribbon along a Bezier curve and runs its dealings with one watched bottle:
 * spawning it, holding it, following a pull and fetching it back. Initialize builds the mesh once,
 * and OnUpdate bends it each frame to the four curve nodes. Following and reaching move the start
 * node themselves, so they switch the animator off and save the rest position first; the routines
 * that bring the arm home switch it on again. Enabled arms sit in the shared list s_All, through
 * which SetBottle passes bottles from arm to arm.
 */
#include "pudlet/activities/drink/tentacle.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "platform/animation/animator.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/input/input.h"
#include "platform/math/math.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/drink/bottle.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activities/drink/drink_sound_controller.h"
#include "pudlet/activities/drink/tentacle_joint.h"

ENGINE_ENUM(Pudlet::Drink::TentacleId, {{"UpperLeft", Pudlet::Drink::TentacleId::UpperLeft},
                                        {"UpperRight", Pudlet::Drink::TentacleId::UpperRight},
                                        {"LowerLeft", Pudlet::Drink::TentacleId::LowerLeft},
                                        {"LowerRight", Pudlet::Drink::TentacleId::LowerRight}});

namespace Pudlet::Drink {

ENGINE_REGISTER(Tentacle, "Pudlet.Drink.Tentacle");

constexpr int NEW_BOTTLE_KEY = 'q';        // keycodes of letters are their lower-case characters
constexpr float MAX_ATTACH_OFFSET = 25;    // degrees to one side
constexpr float TANGENT_STEP = 0.01f;      // of the curve, for the tangents
constexpr float JOINT_DEPTH_SCALE = 1.1f;  // of the cap's size, in z
constexpr float RIBBON_DEPTH_SCALE = 3;    // of the ribbon node, in z
constexpr float BREAK_DISTANCE = 0.875f;   // units the tip follows a bottle before it lets go
constexpr float RETURN_SECONDS = 1.5f;     // of the spring back, plus
constexpr float RETURN_SECONDS_PER_UNIT = 0.2f;
constexpr float REACH_SECONDS = 0.5f;                        // each way
constexpr float SAFEGUARD_SECONDS = 5;                       // without a bottle before a new one comes
constexpr Engine::Color32 RIBBON_SHADE{205, 196, 200, 255};  // times the material's colour

void Tentacle::Describe(Engine::Schema<Tentacle>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("TentacleIdentifier", &Tentacle::m_TentacleIdentifier);
    schema.Field("AttachOffset", &Tentacle::m_AttachOffset);
    schema.Field("AttachAngle", &Tentacle::m_AttachAngle);
    schema.Field("StartPoint", &Tentacle::m_StartPoint);
    schema.Field("ControlPointA", &Tentacle::m_ControlPointA);
    schema.Field("ControlPointB", &Tentacle::m_ControlPointB);
    schema.Field("EndPoint", &Tentacle::m_EndPoint);
    schema.Field("Joint", &Tentacle::m_Joint);
    schema.Field("Segment", &Tentacle::m_Segment);
    schema.Field("NumberOfJoints", &Tentacle::m_NumberOfJoints);
    schema.Field("StartSize", &Tentacle::m_StartSize);
    schema.Field("EndSize", &Tentacle::m_EndSize);
    schema.Field("Flipped", &Tentacle::m_Flipped);
    schema.Operation("SpawnBottle", &Tentacle::SpawnBottle);
}

// ---- The set of arms

std::vector<Tentacle*> Tentacle::All() {
    // Arms that no longer exist are skipped, so callers get live pointers, in the order in which
    // the arms were enabled.
    std::vector<Tentacle*> arms;
    for (const Engine::Ref<Tentacle>& arm : s_All)
        if (Tentacle* live = arm.Get())
            arms.push_back(live);
    return arms;
}

// A free arm counts as much as one already watching the bottle: the first of either kind in list
// order is returned. Null finds the first free arm.
Tentacle* Tentacle::FirstWatching(const Bottle* bottle) {
    for (Tentacle* arm : All()) {
        Bottle* watched = arm->GetBottle();
        if (!watched || watched == bottle)
            return arm;
    }
    return nullptr;
}

void Tentacle::OnEnable() {
    // Dead entries are swept out before this arm is added, and the search below keeps it from
    // being listed twice.
    s_All.erase(std::remove_if(s_All.begin(), s_All.end(), [](const Engine::Ref<Tentacle>& arm) { return !arm; }),
                s_All.end());
    if (std::find(s_All.begin(), s_All.end(), Engine::Ref<Tentacle>(this)) == s_All.end())
        s_All.emplace_back(this);
}

void Tentacle::OnDisable() {
    std::erase_if(s_All, [this](const Engine::Ref<Tentacle>& arm) { return !arm || arm.Get() == this; });
}

// ---- Derived values

DrinkSceneController* Tentacle::Scene() const {
    return DrinkSceneController::Current();
}

Engine::Vector3 Tentacle::StartPoint() const {
    return m_StartPoint ? m_StartPoint->Position() : GetNode().Position();
}

Engine::Vector3 Tentacle::AttachPoint() const {
    // The offset is in the start node's own space, so the attach point moves and turns with that
    // node.
    return m_StartPoint ? m_StartPoint->TransformPoint(m_AttachOffset) : GetNode().TransformPoint(m_AttachOffset);
}

Bottle* Tentacle::GetBottle() const {
    return m_Bottle.Get();
}

bool Tentacle::IsHoldingBottle() const {
    Bottle* bottle = GetBottle();
    // Watching is not holding: an arm keeps watching a bottle that has come off it. Holding also
    // needs the bottle to be attached and to name this arm as its tentacle.
    return bottle && bottle->State() == BottleState::AttachedToTentacle && bottle->GetTentacle() == this;
}

Engine::Animator* Tentacle::GetAnimator() {
    return Engine::CachedOnNode(m_Animator, GetNode());
}

void Tentacle::SetAnimatorEnabled(bool enabled) {
    if (Engine::Animator* animator = GetAnimator())
        animator->SetEnabled(enabled);
}

// ---- Watching

void Tentacle::SetBottle(Bottle* bottle) {
    Bottle* old = GetBottle();
    if (bottle == old)
        return;
    // The old bottle must not be left unwatched. It goes to the arm that was watching the new one,
    // which makes a swap, or else to the first free arm. If A watches bottle 1 and B bottle 2,
    // A.SetBottle(2) leaves A with 2 and B with 1.
    if (old) {
        Tentacle* taker = nullptr;
        for (Tentacle* arm : All())
            if (arm != this && bottle && arm->GetBottle() == bottle) {
                taker = arm;
                break;
            }
        if (!taker)
            for (Tentacle* arm : All())
                if (arm != this && !arm->GetBottle()) {
                    taker = arm;
                    break;
                }
        // Written straight to the field: calling SetBottle on the taker would make it hand on its
        // own bottle in turn.
        if (taker)
            taker->m_Bottle = old;
        else
            Engine::Log::Error("No tentacle to watch old bottle");
    }
    m_Bottle = bottle;
}

void Tentacle::ClearBottle(const Bottle* bottle) {
    // The comparison keeps a late call about an earlier bottle from dropping the one watched now.
    if (bottle && GetBottle() == bottle)
        m_Bottle.Reset();
}

// ---- New bottles

void Tentacle::StartNewBottleAnimation() {
    // Makes no bottle itself, it only sets the animator's trigger; SpawnBottle is exposed
    // separately as a named operation.
    if (Engine::Animator* animator = GetAnimator())
        animator->SetTrigger(NEW_BOTTLE_TRIGGER);
}

void Tentacle::SpawnBottle() {
    if (Bottle* old = GetBottle()) {
        old->Die();
        // Cleared before SetBottle below, which would otherwise hand the dying bottle to another
        // arm to watch.
        m_Bottle.Reset();
    }
    RandomizeAttachAngle();
    DrinkSceneController* scene = Scene();
    Engine::Node* spawned = scene ? scene->SpawnBottle() : nullptr;
    Bottle* bottle = spawned ? spawned->GetComponent<Bottle>() : nullptr;
    // With no new bottle the arm stays empty, and the timer in OnUpdate starts the animation again
    // later.
    if (!bottle)
        return;
    SetBottle(bottle);
    bottle->Attach(*this, true);
}

void Tentacle::RandomizeAttachAngle() {
    // The two kinds of arm lean to opposite sides: flipped ones by 0 to 25 degrees, the others by
    // -25 to 0.
    m_RandomAttachAngleOffset =
        m_Flipped ? Engine::Random::Range(0.0f, MAX_ATTACH_OFFSET) : Engine::Random::Range(-MAX_ATTACH_OFFSET, 0.0f);
}

// ---- Set-up

void Tentacle::OnStart() {
    Initialize();
}

void Tentacle::Initialize() {
    // Two is the least that works: the curve step divides by n - 1, and one strip of ribbon needs
    // a pair of vertices at each end.
    int n = std::max(m_NumberOfJoints, 2);
    m_NumberOfJoints = n;
    if (Engine::Animator* animator = GetAnimator())
        animator->SetFloat(IDLE_BLEND, Engine::Random::Range(0.0f, 1.0f));
    Engine::Node& joints = Engine::Node::Create("Joints", &GetNode());
    joints.SetLocalScale({1, 1, 1});
    // The cap's position and the first mesh vertices below are both read from the curve data.
    UpdateCurveData();

    // Only slot 0 is ever filled, with the cap; the other joints exist just as points on the
    // curve.
    m_TentacleJoints.assign(static_cast<size_t>(n), {});
    std::shared_ptr<Engine::Material> material;
    if (m_Joint) {
        Engine::Node& cap = Engine::Node::Clone(*m_Joint, &joints);
        cap.SetPosition({m_CurvePoints[0], cap.Position().z});
        cap.SetRotation(Engine::Quaternion(1, 0, 0, 0));
        cap.SetLocalScale({m_StartSize, m_StartSize, m_StartSize * JOINT_DEPTH_SCALE});
        cap.SetName("Joint0");
        cap.SetActive(true);
        TentacleJoint* joint = cap.GetComponent<TentacleJoint>();
        m_TentacleJoints[0] = joint ? joint : &cap.AddComponent<TentacleJoint>();
        // The ribbon shares the template's material, which has to be fetched before the template
        // is destroyed further down.
        if (Engine::Renderer* renderer = m_Joint->GetComponentInChildren<Engine::Renderer>(true))
            material = renderer->SharedMaterial();
    }

    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetName("Dynamic Tentacle Mesh");
    m_Mesh->SetDynamic(true);
    m_MeshVertices.assign(static_cast<size_t>(2 * n), Engine::Vector3(0.0f));
    UpdateMeshVertices();
    m_Mesh->AssignVertices(m_MeshVertices);
    // One edge in the arm's own colour, the other in its shade: the ribbon reads as round.
    std::vector<Engine::Color32> colours(m_MeshVertices.size());
    // Vertices come in pairs, one per side of the curve, so the odd ones make up a single edge.
    for (size_t i = 1; i < colours.size(); i += 2)
        colours[i] = RIBBON_SHADE;
    m_Mesh->SetColors(colours);
    std::vector<uint32_t> indices;
    for (uint32_t k = 0; k + 1 < static_cast<uint32_t>(n); ++k) {
        uint32_t b = 2 * k;
        // Two triangles fill the gap between neighbouring pairs: for k = 0 they are 0, 1, 2 and 2,
        // 1, 3. Ten joints give nine gaps and 54 indices.
        indices.insert(indices.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
    }
    m_Mesh->SetIndices(indices);
    m_Mesh->RecalculateBounds();

    Engine::Node& ribbon = Engine::Node::Create("Tentacle Mesh", &GetNode());
    // The vertices are the world positions of the curve, so the ribbon's node sits at the world
    // origin and not at the arm.
    ribbon.SetPosition({0, 0, 0});
    Engine::Vector3 scale = ribbon.LocalScale();
    ribbon.SetLocalScale({scale.x, scale.y, RIBBON_DEPTH_SCALE});
    auto& renderer = ribbon.AddComponent<Engine::MeshRenderer>();
    if (material)
        renderer.SetSharedMaterial(material);
    renderer.SetMesh(m_Mesh);

    if (m_Joint)
        Engine::Node::Destroy(*m_Joint);
    if (m_Segment)
        Engine::Node::Destroy(*m_Segment);
    m_State = TentacleState::Idle;
    // OnUpdate does nothing until this is set, because it uses the mesh and the vertex array made
    // above.
    m_Initialized = true;
    if (!GetBottle())
        StartNewBottleAnimation();
}

// ---- Every frame

void Tentacle::OnUpdate() {
    if (!m_Initialized)
        return;
    // The curve comes first because the joints and the mesh read it. FollowBottle moves the start
    // node after the mesh is done, so the ribbon shows that move on the next frame.
    UpdateCurveData();
    UpdateJointPositions();
    UpdateMesh();
    FollowBottle();
    if (Engine::Input::GetKeyDown(NEW_BOTTLE_KEY))
        StartNewBottleAnimation();
    if (GetBottle()) {
        m_BottleRespawnSafeguardTimer = 0;
        return;
    }
    m_BottleRespawnSafeguardTimer += Engine::Time::DeltaTime();
    // The timer starts over after each try, so an arm left without a bottle triggers the animation
    // about every five seconds.
    if (m_BottleRespawnSafeguardTimer > SAFEGUARD_SECONDS) {
        StartNewBottleAnimation();
        m_BottleRespawnSafeguardTimer = 0;
    }
}

Engine::Vector2 Tentacle::EvaluateBezier(Engine::Vector2 p0, Engine::Vector2 p1, Engine::Vector2 p2, Engine::Vector2 p3,
                                         float t) {
    float u = 1 - t;
    // The four weights add up to 1; at t = 0.5 they are 1/8, 3/8, 3/8 and 1/8. The curve starts at
    // p0 and ends at p3, while p1 and p2 only pull on it.
    return u * u * u * p0 + 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t * p3;
}

Engine::Vector2 Tentacle::EvaluateCurve(float t) const {
    auto at = [](const Engine::Ref<Engine::Node>& node) {
        // A curve node that is not set counts as the world origin.
        return node ? Engine::Vector2(node->Position()) : Engine::Vector2(0.0f);
    };
    return EvaluateBezier(at(m_StartPoint), at(m_ControlPointA), at(m_ControlPointB), at(m_EndPoint), t);
}

void Tentacle::UpdateCurveData() {
    size_t n = static_cast<size_t>(std::max(m_NumberOfJoints, 2));
    m_CurvePoints.resize(n);
    m_CurveTangents.resize(n);
    for (size_t i = 0; i < n; ++i) {
        // Runs from 0 to 1 with both ends included: five joints give 0, 0.25, 0.5, 0.75 and 1.
        float t = static_cast<float>(i) / static_cast<float>(n - 1);
        m_CurvePoints[i] = EvaluateCurve(t);
        // Each tangent is measured from a point slightly back along the curve, except at the first
        // joint, which has nothing behind it and looks ahead. Both ways point towards the end, so
        // the ribbon's sides do not change over.
        m_CurveTangents[i] = i > 0 ? Engine::Math::Normalize(m_CurvePoints[i] - EvaluateCurve(t - TANGENT_STEP))
                                   : Engine::Math::Normalize(EvaluateCurve(TANGENT_STEP) - m_CurvePoints[0]);
    }
}

void Tentacle::UpdateJointPositions() {
    if (TentacleJoint* cap = m_TentacleJoints.empty() ? nullptr : m_TentacleJoints[0].Get())
        cap->Transform().SetPosition({m_CurvePoints[0], cap->Transform().Position().z});
}

void Tentacle::UpdateMeshVertices() {
    // The vertex array was sized for two per joint in Initialize, so the number of joints must not
    // change after that.
    size_t n = m_CurvePoints.size();
    for (size_t i = 0; i < n; ++i) {
        // Width by i / N rather than i / (N - 1): the ribbon never quite reaches its end size.
        float w = Engine::Math::Lerp(m_StartSize, m_EndSize, static_cast<float>(i) / static_cast<float>(n)) / 2;
        // The tangent turned a quarter clockwise: (0, 1) gives (1, 0). With a width of 1 the pair
        // then lies 0.5 to either side of the curve.
        Engine::Vector2 normal{m_CurveTangents[i].y, -m_CurveTangents[i].x};
        m_MeshVertices[2 * i] = {m_CurvePoints[i] + w * normal, 0};
        m_MeshVertices[2 * i + 1] = {m_CurvePoints[i] - w * normal, 0};
    }
}

void Tentacle::UpdateMesh() {
    UpdateMeshVertices();
    m_Mesh->AssignVertices(m_MeshVertices);
}

// ---- Following a bottle pulled off the arm

void Tentacle::StartFollowingBottle() {
    // A return or reach still under way would go on moving the start node against the follow.
    StopAllRoutines();
    Engine::Animator* animator = GetAnimator();
    // An enabled animator means the arm is at rest. If it is already off, the arm was caught
    // midway through a move, and the rest position and offset saved earlier must stand, or the arm
    // would later return to the wrong place.
    if (animator && animator->Enabled()) {
        animator->SetEnabled(false);
        m_SavedStartPointPosition = StartPoint();
        if (Bottle* bottle = GetBottle())
            m_BottleToStartPointOffset = StartPoint() - bottle->GetNode().Position();
    }
    m_IsFollowingBottle = true;
    m_State = TentacleState::FollowingBottle;
}

void Tentacle::FollowBottle() {
    if (!m_IsFollowingBottle || !m_StartPoint)
        return;
    Bottle* bottle = GetBottle();
    if (!bottle) {
        m_IsFollowingBottle = false;
        StartRoutine(ReturnToIdle());
        return;
    }
    Engine::Vector3 target = bottle->GetNode().Position() + m_BottleToStartPointOffset;
    m_StartPoint->SetPosition({target.x, target.y, m_StartPoint->Position().z});
    // Both checks look at the flag first, so once a break has ended the follow the touch check
    // does not start a second return.
    CheckForBreak();
    CheckForTouch();
}

void Tentacle::CheckForBreak() {
    if (!m_IsFollowingBottle)
        return;
    // Measured in the plane from the saved rest position; at exactly 0.875 units the arm still
    // holds on.
    if (glm::distance(Engine::Vector2(StartPoint()), Engine::Vector2(m_SavedStartPointPosition)) <= BREAK_DISTANCE)
        return;
    m_IsFollowingBottle = false;
    if (Bottle* bottle = GetBottle()) {
        // The bottle becomes a sibling of the arm before it is detached, so it no longer hangs
        // below the arm's node.
        bottle->GetNode().SetParent(GetNode().Parent());
        bottle->Detach();
    }
    StartRoutine(ReturnToIdle());
}

void Tentacle::CheckForTouch() {
    if (!m_IsFollowingBottle)
        return;
    Bottle* bottle = GetBottle();
    if (bottle && bottle->Touch())
        return;
    // Letting go short of the break distance does not detach the bottle: the arm springs back and
    // goes on watching it.
    m_IsFollowingBottle = false;
    StartRoutine(ReturnToIdle());
}

Engine::Routine Tentacle::ReturnToIdle() {
    m_State = TentacleState::ReturingToIdle;
    Engine::Vector3 start = StartPoint();
    Engine::Vector3 target = m_SavedStartPointPosition;
    // A longer way back takes longer: from 0.875 units away it is 1.5 + 0.2 x 0.875 = 1.675 s.
    float duration =
        RETURN_SECONDS + RETURN_SECONDS_PER_UNIT * glm::distance(Engine::Vector2(start), Engine::Vector2(target));
    float elapsed = 0;
    while (elapsed < duration) {
        if (m_StartPoint)
            m_StartPoint->SetPosition(KavoEasing::Elastic::EaseOut(start, target, elapsed / duration));
        elapsed += Engine::Time::DeltaTime();
        co_await Engine::NextFrame();
    }
    // Only a finished return gets here. One that is stopped leaves the animator off, which tells
    // the next follow or reach to keep the saved rest position.
    SetAnimatorEnabled(true);
    m_State = TentacleState::Idle;
}

// ---- Fetching a bottle from the floor

void Tentacle::StartReachForBottleTimer() {
    StopAllRoutines();
    // A stop request left over from an earlier reach would otherwise turn this one back at once.
    m_IsInterruptingBottleReach = false;
    m_ReachForBottleCoroutine = StartRoutine(ReachForBottle(m_Bottle));
}

void Tentacle::StopReachForBottleTimer() {
    // Only a request: the running routine acts on it at its next step, and only on the way out.
    m_IsInterruptingBottleReach = true;
}

Engine::Routine Tentacle::ReachForBottle(Engine::Ref<Bottle> bottle) {
    Engine::Animator* animator = GetAnimator();
    if (animator && animator->Enabled()) {
        animator->SetEnabled(false);
        m_SavedStartPointPosition = StartPoint();
    }
    Engine::Vector3 origin = StartPoint();
    Engine::Vector3 start = origin;
    // Aims the start node where it would stand if the bottle hung from it as it did when a follow
    // last began, using the offset saved then.
    Engine::Vector3 target = bottle ? bottle->GetNode().Position() + m_BottleToStartPointOffset : start;
    target.z = start.z;
    float elapsed = 0;
    bool headingBack = false;
    RandomizeAttachAngle();
    // The reference is tested again every frame, so a bottle that is destroyed midway ends the
    // reach.
    while (elapsed < REACH_SECONDS && bottle) {
        if (m_StartPoint)
            m_StartPoint->SetPosition(KavoEasing::Sine::EaseInOut(start, target, elapsed / REACH_SECONDS));
        elapsed += Engine::Time::DeltaTime();
        // At or past the end of the way out: frame times that add up to exactly the reach still fetch.
        if (elapsed >= REACH_SECONDS && !headingBack) {
            // Swapping the ends turns the way out into the way home, with a fresh half second, so
            // a whole fetch takes about one second. The bottle is attached at this turn and not at
            // the start.
            std::swap(start, target);
            elapsed = 0;
            headingBack = true;
            bottle->Attach(*this, false);
            DrinkSoundController::Instance()->QuomboPickup();
        }
        // A reach broken off on the way out goes home from where the tip is now, over a full half
        // second and without the bottle. If the turn above happens in the same frame, the pickup
        // stands.
        if (m_IsInterruptingBottleReach && !headingBack) {
            elapsed = 0;
            target = origin;
            start = StartPoint();
            headingBack = true;
            m_IsInterruptingBottleReach = false;
        }
        co_await Engine::NextFrame();
    }
    SetAnimatorEnabled(true);
    // A fetched bottle that turns out to be empty is replaced, but only if this arm really holds
    // it; after a reach that was broken off there is normally nothing held.
    if (bottle && IsHoldingBottle() && GetBottle() == bottle.Get() && bottle->IsEmpty())
        StartNewBottleAnimation();
}

}  // namespace Pudlet::Drink
