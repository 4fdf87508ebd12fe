/*
 * Runs one milk bottle as a state machine: it hangs on an arm, lies loose under physics, follows a
 * finger, or glides to the baby's mouth and is drunk from. SetState is the gate between states: it
 * first lets go of what the old state held, then takes up what the new one needs, telling the arm
 * and the driver on the way. Touches and OnUpdate choose most transitions. The rigidbody's
 * velocity is shared by glides, drags and releases, so each starts from the motion the last one
 * left. Die and OnDestroy both end in CleanUp, which does its work once.
 */
#include "pudlet/activities/drink/bottle.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/format.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"
#include "platform/gui/gui.h"
#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/drink/drink_scene_controller.h"
#include "pudlet/activities/drink/drink_sound_controller.h"
#include "pudlet/activities/drink/milk.h"
#include "pudlet/activities/drink/milk_material_set.h"
#include "pudlet/activities/drink/milk_particles.h"
#include "pudlet/activities/drink/puppet_master.h"
#include "pudlet/activities/drink/tentacle.h"

ENGINE_ENUM(Pudlet::Drink::BottleState, {{"Unknown", Pudlet::Drink::BottleState::Unknown},
                                         {"AttachedToTentacle", Pudlet::Drink::BottleState::AttachedToTentacle},
                                         {"Dynamic", Pudlet::Drink::BottleState::Dynamic},
                                         {"PrepareToDrink", Pudlet::Drink::BottleState::PrepareToDrink},
                                         {"Drinking", Pudlet::Drink::BottleState::Drinking},
                                         {"Dragging", Pudlet::Drink::BottleState::Dragging}});

namespace Pudlet::Drink {

ENGINE_REGISTER(Bottle, "Pudlet.Drink.Bottle");

constexpr float SMOOTH_TIME = 0.15f;               // s, of the glide to an arm or the mouth
// Compared with a squared length to spare a root: 0.05 is a gap of about 0.22 units. The glide to
// an arm and the glide to the mouth share it.
constexpr float SETTLED_DISTANCE_SQUARED = 0.05f;  // units squared
constexpr float SETTLED_ANGLE = 0.5f;              // degrees
constexpr float DRINKING_ANGLE_TOLERANCE = 5;      // degrees
constexpr float DRINK_TARGET_Z_OFFSET = 0.05f;     // units toward the camera, so the teat shows over the mouth
constexpr float FETCH_DELAY = 2;                   // s on the floor before an arm fetches
constexpr float LOST_DELAY = 2;                    // s out of view before the bottle is replaced
constexpr float EMPTY_BELOW = 0.02f;               // fill under which a finished drink empties the bottle
constexpr float DRAG_RESPONSE = 0.25f;             // share of the gap to the finger closed per move
constexpr float DRAG_SPEED_LIMIT = 10;             // units per second, each axis
constexpr float GIVE_SPEED_SQUARED = 4;            // (units per second) squared, at most, to be given
constexpr float HANG_DISTANCE_SQUARED = 0.16f;     // units squared from a free arm's attach point
constexpr float THROW_SPEED_SQUARED = 2;           // (units per second) squared, at least, to sound thrown
constexpr float HIT_SPEED = 1;                     // units per second of relative speed that sounds a hit
constexpr float LEAN_RANGE = 1;                    // units left or right of the baby at which the lean is full
constexpr float LEAN_LEFT = 330;                   // degrees
// A full turn plus 30, so the lean runs from 330 through 360, which is upright, to 390. Each end
// is 30 degrees off upright.
constexpr float LEAN_RIGHT = 390;                  // degrees
constexpr float MAX_WIDTH_FACTOR = 1.1f;           // of the milk collider's height
constexpr Engine::Vector2 DEBUG_BOX{150, 72};      // pixels

void Bottle::Describe(Engine::Schema<Bottle>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("TouchCollider", &Bottle::m_TouchCollider);
    schema.Field("TouchPriority", &Bottle::m_TouchPriority);
    schema.Field("Nipple", &Bottle::m_Nipple);
    schema.Field("MilkMask", &Bottle::m_MilkMask);
    schema.Field("MilkCollider", &Bottle::m_MilkCollider);
    schema.Field("BottleTransform", &Bottle::m_BottleTransform);
    schema.Field("PhysicsCollider", &Bottle::m_PhysicsCollider);
    schema.Field("StencilRenderer", &Bottle::m_StencilRenderer);
    schema.Field("FillPercent", &Bottle::m_FillPercent);
    schema.Field("MilkLevelMin", &Bottle::m_MilkLevelMin);
    schema.Field("MilkLevelMax", &Bottle::m_MilkLevelMax);
}

// ---- Derived values

DrinkSceneController* Bottle::Scene() const {
    return DrinkSceneController::Current();
}

// Looked up on first need and tried again on each call until the scene can give one, so callers
// have to accept null.
PuppetMaster* Bottle::Driver() {
    if (!m_Driver)
        if (DrinkSceneController* scene = Scene())
            m_Driver = scene->GetPuppetMaster();
    return m_Driver.Get();
}

float Bottle::FloorY() const {
    DrinkSceneController* scene = Scene();
    return scene ? scene->FloorY() : DrinkSceneController::DEFAULT_FLOOR_Y;
}

float Bottle::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

// Position is kept on the bottle's own node, but the turn on m_BottleTransform when there is one.
// SetBottleRotation has to choose the same node, or the smoothing in UpdatePosition would start
// from an angle it had not written.
float Bottle::BottleRotation() const {
    return m_BottleTransform ? m_BottleTransform->EulerAngles().z : GetNode().EulerAngles().z;
}

void Bottle::SetBottleRotation(float degrees) {
    Engine::Node& body = m_BottleTransform ? *m_BottleTransform : GetNode();
    Engine::Vector3 angles = body.EulerAngles();
    body.SetEulerAngles({angles.x, angles.y, degrees});
}

Tentacle* Bottle::GetTentacle() const {
    return m_Tentacle.Get();
}

void Bottle::SetTentacle(Tentacle* tentacle) {
    m_Tentacle = tentacle;
}

Engine::MeshRenderer* Bottle::MeshRenderer() {
    return Engine::CachedInChildren(m_MeshRenderer, GetNode(), true);
}

Engine::Rigidbody2D* Bottle::Rigidbody() {
    return Engine::CachedOnNode(m_Rigidbody, GetNode());
}

Engine::Collider2D* Bottle::TouchCollider() {
    return Engine::CachedInChildren(m_TouchCollider, GetNode(), true);
}

// With no collider assigned, the first one among the children that is not a trigger is taken,
// since a trigger would let the bottle fall through the floor. State changes switch this collider
// on for Dynamic and off on leaving it.
Engine::Collider2D* Bottle::PhysicsCollider() {
    if (!m_PhysicsCollider)
        for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>(true))
            if (!collider->IsTrigger()) {
                m_PhysicsCollider = collider;
                break;
            }
    return m_PhysicsCollider.Get();
}

Engine::Collider2D* Bottle::MilkCollider() {
    return m_MilkCollider ? m_MilkCollider.Get() : PhysicsCollider();
}

Engine::Vector3 Bottle::Velocity() {
    Engine::Rigidbody2D* body = Rigidbody();
    Engine::Vector2 v = body ? body->Velocity() : Engine::Vector2(0.0f);
    return {v.x, v.y, 0};
}

void Bottle::SetVelocity(Engine::Vector3 velocity) {
    if (Engine::Rigidbody2D* body = Rigidbody())
        body->SetVelocity({velocity.x, velocity.y});
}

Engine::Node* Bottle::MouthTransform() {
    PuppetMaster* driver = Driver();
    return driver ? driver->MouthTransform() : nullptr;
}

// Made on first use as a helper node that stands where the teat should go. The drinking angle is
// read from the scene only at that moment, so a later change of the scene's angle does not reach
// an existing target. Its position is set anew by TargetDrinkingPosition.
Engine::Node& Bottle::DrinkTarget() {
    if (!m_DrinkTarget) {
        PuppetMaster* driver = Driver();
        Engine::Node& target = Engine::Node::Create("Drink Target", driver ? &driver->Transform() : nullptr);
        DrinkSceneController* scene = Scene();
        float angle = scene ? scene->DrinkingAngle() : DrinkSceneController::DEFAULT_DRINKING_ANGLE;
        target.SetEulerAngles({0, 0, angle});
        m_DrinkTarget = &target;
    }
    return *m_DrinkTarget;
}

// ---- State

void Bottle::SetState(BottleState state) {
    // Entering the current state again does nothing, so its start time and flag are kept and no
    // leave or enter step runs twice.
    if (state == m_State)
        return;
    BottleState old = m_State;
    // m_State still names the old state during this call. The clock and the flag are then reset
    // before OnStateDidChange, so the new state begins at time zero. The flag means something
    // different in each state: settled on the arm in AttachedToTentacle, an arm already sent in
    // Dynamic.
    OnStateWillChange(old, state);
    m_State = state;
    m_StateStartTime = Engine::Time::Now();
    m_StateFlag = false;
    OnStateDidChange(old, state);
}

// Finds where a bottle goes when it leaves an arm: beside the arm, under the arm's own parent, so
// it no longer moves with the arm. If the arm is gone, three levels up from the bottle is tried,
// and then the scene's node. The result can be null.
Engine::Node* Bottle::DetachParent() {
    if (Tentacle* arm = GetTentacle())
        return arm->GetNode().Parent();
    Engine::Node* parent = GetNode().Parent();
    if (parent && parent->Parent() && parent->Parent()->Parent())
        return parent->Parent()->Parent();
    DrinkSceneController* scene = Scene();
    return scene ? &scene->GetNode() : nullptr;
}

void Bottle::OnStateWillChange(BottleState from, BottleState to) {
    PuppetMaster* driver = Driver();
    switch (from) {
        case BottleState::Unknown:
            // Off until Dynamic turns it on, so a bottle that goes straight to an arm does not
            // push against other bodies.
            if (Engine::Collider2D* collider = PhysicsCollider())
                collider->SetEnabled(false);
            break;
        case BottleState::AttachedToTentacle:
            GetNode().SetParent(DetachParent());
            if (to == BottleState::Dragging && driver)
                driver->OnPickupBottle(*this);
            break;
        case BottleState::Dynamic:
            if (Engine::Rigidbody2D* body = Rigidbody()) {
                body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
                // A kinematic body keeps turning at the spin it had: the bottle would fight every angle it is given.
                body->SetAngularVelocity(0);
            }
            if (Engine::Collider2D* collider = PhysicsCollider())
                collider->SetEnabled(false);
            if (to == BottleState::Dragging && driver)
                driver->OnPickupBottle(*this);
            break;
        case BottleState::PrepareToDrink:
        case BottleState::Drinking:
            if (driver) {
                if (to == BottleState::Dragging)
                    driver->OnDrinkEndByPlayer(*this);
                else
                    driver->OnDrinkEndByBaby(*this);
            }
            break;
        case BottleState::Dragging:
            // A bottle let go at the mouth is given, not dropped, and OnStateDidChange reports
            // that with OnGiveBottle. The touch is released on every way out of Dragging; while it
            // is held, OnTouchBegan refuses other fingers.
            if (to != BottleState::PrepareToDrink && driver)
                driver->OnDropBottle(*this);
            m_Touch.reset();
            break;
    }
}

void Bottle::OnStateDidChange(BottleState from, BottleState to) {
    DrinkSceneController* scene = Scene();
    PuppetMaster* driver = Driver();
    switch (to) {
        case BottleState::AttachedToTentacle:
            JoinDepthGroup(nullptr);
            if (Tentacle* arm = GetTentacle()) {
                GetNode().SetParent(arm->StartTransform());
                arm->SetBottle(this);
            }
            break;
        case BottleState::Dynamic:
            JoinDepthGroup(scene ? scene->DepthGroupDropped() : nullptr);
            if (Engine::Rigidbody2D* body = Rigidbody())
                body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
            if (Engine::Collider2D* collider = PhysicsCollider())
                collider->SetEnabled(true);
            break;
        case BottleState::PrepareToDrink:
            JoinDepthGroup(nullptr);
            if (driver)
                driver->OnGiveBottle(*this);
            break;
        case BottleState::Drinking:
            JoinDepthGroup(nullptr);
            if (driver)
                driver->OnDrink();
            break;
        case BottleState::Dragging:
            JoinDepthGroup(scene ? scene->DepthGroupDragging() : nullptr);
            // An arm that held the bottle follows it as it is dragged. In any other case the arm
            // is one remembered from before, perhaps sent by FindTentacleToPickMeUp, and its reach
            // has to be interrupted because the finger got there first.
            if (Tentacle* arm = GetTentacle()) {
                if (from == BottleState::AttachedToTentacle)
                    arm->StartFollowingBottle();
                else
                    arm->SetIsInterruptingBottleReach(true);
            }
            break;
        case BottleState::Unknown:
            break;
    }
}

// Null takes the bottle out of the group it is in. Asking for the group it is already in removes
// it and adds it again, so it enters afresh, as a newly dropped or grabbed bottle should, instead
// of keeping its old place.
void Bottle::JoinDepthGroup(KavoUtils::DepthGroup* group) {
    if (group) {
        if (m_DepthGroup.Get() == group)
            group->RemoveElement(*this);
        group->AddElement(*this);
    } else if (KavoUtils::DepthGroup* current = m_DepthGroup.Get()) {
        current->RemoveElement(*this);
    }
}

// ---- Arms

void Bottle::Attach(Tentacle& tentacle, bool snap) {
    // SetState ignores a change to the same state, so a bottle already on an arm passes through
    // Unknown first. That runs the leave steps while m_Tentacle still names the old arm, which
    // DetachParent needs; only then is the new arm stored.
    if (m_State == BottleState::AttachedToTentacle)
        SetState(BottleState::Unknown);
    m_Tentacle = &tentacle;
    SetState(BottleState::AttachedToTentacle);
    if (snap)
        UpdateTentaclePosition(false);
}

void Bottle::Detach() {
    if (m_State != BottleState::AttachedToTentacle)
        return;
    SetState(m_Touch ? BottleState::Dragging : BottleState::Dynamic);
}

// Only sends an arm; the state stays Dynamic while it reaches. False means no arm is watching this
// bottle, and OnUpdate then asks again on the next frame.
bool Bottle::FindTentacleToPickMeUp() {
    Tentacle* arm = Tentacle::FirstWatching(this);
    if (!arm)
        return false;
    m_Tentacle = arm;
    arm->SetBottle(this);
    arm->StartReachForBottleTimer();
    return true;
}

// ---- Motion

void Bottle::UpdatePosition(Engine::Vector3 position, float rotation, bool animated) {
    float angle = rotation;
    if (animated) {
        float dt = Engine::Time::DeltaTime();
        // The rigidbody's velocity serves as the memory of SmoothDamp between frames: it is read,
        // changed by the call and written back. A bottle released with some speed therefore eases
        // into the glide from that speed instead of starting from rest. The turn keeps its own
        // speed in m_AngularVelocity.
        Engine::Vector3 velocity = Velocity();
        Engine::Vector3 moved = Engine::Math::SmoothDamp(GetNode().Position(), position, velocity, SMOOTH_TIME,
                                                         std::numeric_limits<float>::infinity(), dt);
        GetNode().SetPosition(moved);
        SetVelocity(velocity);
        angle = Engine::Math::SmoothDampAngle(BottleRotation(), rotation, m_AngularVelocity, SMOOTH_TIME,
                                              std::numeric_limits<float>::infinity(), dt);
    } else {
        GetNode().SetPosition(position);
    }
    SetBottleRotation(angle);
}

void Bottle::UpdateTentaclePosition(bool animated) {
    if (Tentacle* arm = GetTentacle())
        UpdatePosition(arm->AttachPoint(), arm->AttachAngle(), animated);
}

void Bottle::UpdateDrinkingPosition(bool animated) {
    UpdatePosition(TargetDrinkingPosition(), TargetDrinkingRotation(), animated);
}

// Works out where the bottle's origin must be for the teat to land on the mouth. The teat's place
// in the bottle's own frame is negated and passed through the target, which holds the mouth's
// position and the drinking angle. With the teat at (0, 0.5), the mouth at (1, 2), an angle of 90
// degrees and no scaling, the origin goes to (1.5, 2). Without a mouth the target stays where it
// last was.
Engine::Vector3 Bottle::TargetDrinkingPosition() {
    Engine::Node& target = DrinkTarget();
    Engine::Node* mouth = MouthTransform();
    PuppetMaster* driver = Driver();
    if (mouth) {
        Engine::Vector2 offset = driver ? driver->CustomMouthOffset() : Engine::Vector2(0.0f);
        target.SetPosition(mouth->Position() + Engine::Vector3(offset, 0));
    }
    Engine::Vector3 nipple{0.0f};
    if (m_Nipple && m_BottleTransform)
        nipple = m_BottleTransform->InverseTransformPoint(m_Nipple->Position());
    Engine::Vector3 position = target.TransformPoint(-nipple);
    position.z -= DRINK_TARGET_Z_OFFSET;
    return position;
}

float Bottle::TargetDrinkingRotation() {
    return DrinkTarget().EulerAngles().z;
}

// Measures from the teat, not the bottle's origin, and in the plane only, since the depth offset
// toward the camera would otherwise count as a gap. Without a teat it is never true, which would
// hold a bottle in PrepareToDrink; OnTouchEnded gives only drinkable bottles, and those have one.
bool Bottle::IsInTargetDrinkingPosition() {
    if (!m_Nipple)
        return false;
    Engine::Vector2 gap = Engine::Vector2(DrinkTarget().Position()) - Engine::Vector2(m_Nipple->Position());
    return glm::dot(gap, gap) < SETTLED_DISTANCE_SQUARED &&
           std::abs(BottleRotation() - TargetDrinkingRotation()) < DRINKING_ANGLE_TOLERANCE;
}

// Leans the bottle's top toward the baby. At 0.5 units to the right, t is (0.5 + 1) / 2 = 0.75,
// which gives 375 degrees, the same as 15. The 1 and the 2 fit a LEAN_RANGE of 1, so they have to
// change along with it. Without a puppet the baby is taken to be at x = 0.
float Bottle::GetRotationTowardsPuppet() {
    PuppetMaster* driver = Driver();
    float puppetX = driver && driver->GetPuppet() ? driver->PuppetPosition().x : 0.0f;
    float t = (std::clamp(GetNode().Position().x - puppetX, -LEAN_RANGE, LEAN_RANGE) + 1) / 2;
    Engine::Quaternion turned =
        Engine::Math::Slerp(Engine::Math::Euler(0, 0, LEAN_LEFT), Engine::Math::Euler(0, 0, LEAN_RIGHT), t);
    return Engine::Math::ToEuler(turned).z;
}

// For a bottle that is placed by hand, speed is worked out from the distance moved since the last
// call. A dynamic body is left alone because physics owns its velocity, but the position is still
// recorded.
void Bottle::UpdateKinematicVelocity() {
    Engine::Vector3 position = GetNode().Position();
    Engine::Rigidbody2D* body = Rigidbody();
    float dt = Engine::Time::DeltaTime();
    // A frame of no time says nothing about speed.
    if (body && body->BodyType() == Engine::RigidbodyType2D::Kinematic && dt > 0)
        SetVelocity((position - m_LastPosition) / dt);
    m_LastPosition = position;
}

// ---- Life

void Bottle::Reset() {
    // Default values for the described fields. OnStart fills a drinkable bottle to 1 again
    // whatever value was stored.
    m_TouchPriority = 20;
    m_FillPercent = 1;
    m_MilkLevelMin = -0.42f;
    m_MilkLevelMax = -0.35f;
}

void Bottle::OnEnable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_TouchPriority, true);
}

void Bottle::OnDisable() {
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

void Bottle::OnStart() {
    if (!m_BottleTransform)
        Engine::Log::Warning("No bottom transform set in {}", GetNode().Name());
    m_Milk = GetNode().GetComponentInChildren<Milk>(true);
    m_MilkParticles = GetNode().GetComponentInChildren<MilkParticles>(true);
    // All three parts are needed: the teat to place it at the mouth, the milk to drain and the
    // stencil to mask it. A bottle lacking one can still be dragged or hung, but it is neither
    // given to the baby nor fetched from the floor.
    m_IsDrinkable = m_Nipple && m_Milk && m_StencilRenderer;
    if (m_IsDrinkable) {
        Engine::Collider2D* milkCollider = MilkCollider();
        m_MaxWidth = milkCollider ? milkCollider->GetBounds().Size().y * MAX_WIDTH_FACTOR : 0.0f;
        Engine::Node& body = m_BottleTransform ? *m_BottleTransform : GetNode();
        m_MilkToBottleOffset = body.Position() - m_Milk->GetNode().Position();
        m_FillPercent = 1;
    }
    // A bottle attached to an arm before its start keeps that state; only one that nobody has
    // placed drops to the floor.
    if (m_State == BottleState::Unknown)
        SetState(BottleState::Dynamic);
    // Counting from now gives the bottle the full LOST_DELAY to come into view before
    // UpdateVisibility may replace it.
    m_LastVisible = Engine::Time::Now();
    m_LastPosition = GetNode().Position();
    InitializeMaterials();
}

// An undrinkable bottle gets the lowest appeal and reserves no material set, so CleanUp has none
// to return for it. When the scene hands out no set, the renderers keep their own materials and
// the colour is still applied.
void Bottle::InitializeMaterials() {
    if (!m_IsDrinkable) {
        m_Appeal = BabyPuppet::MoodKey::VeryLow;
        return;
    }
    DrinkSceneController* scene = Scene();
    if (!scene)
        return;
    m_MilkMaterialSet = scene->ReserveMilkMaterialSet();
    Engine::MeshRenderer* milkRenderer = m_Milk->Renderer();
    if (m_MilkMaterialSet) {
        m_StencilRenderer->SetSharedMaterial(m_MilkMaterialSet->Stencil);
        if (milkRenderer)
            milkRenderer->SetSharedMaterial(m_MilkMaterialSet->Milk);
    }
    // The colour is drawn before CurrentMilkColorAppeal is asked for. The appeal kept here later
    // decides, through DrinkAmountFor, how much and how long the baby drinks.
    Engine::Color colour = scene->NextMilkColour();
    if (milkRenderer && milkRenderer->SharedMaterial())
        milkRenderer->GetMaterial()->SetColor(colour);
    if (m_MilkParticles)
        m_MilkParticles->SetColor(colour);
    m_Appeal = scene->CurrentMilkColorAppeal();
}

void Bottle::OnUpdate() {
    switch (m_State) {
        case BottleState::AttachedToTentacle: {
            Tentacle* arm = GetTentacle();
            if (!arm)
                break;
            // The bottle glides until it is close in both place and angle, then sticks rigidly to
            // the arm. Measuring the velocity waits until then, because during the glide the
            // body's velocity belongs to SmoothDamp and overwriting it would disturb the easing.
            UpdateTentaclePosition(!m_StateFlag);
            if (m_StateFlag) {
                UpdateKinematicVelocity();
                break;
            }
            Engine::Vector2 gap = Engine::Vector2(GetNode().Position()) - Engine::Vector2(arm->AttachPoint());
            if (glm::dot(gap, gap) < SETTLED_DISTANCE_SQUARED &&
                std::abs(BottleRotation() - arm->AttachAngle()) < SETTLED_ANGLE)
                m_StateFlag = true;
            break;
        }
        case BottleState::Dynamic: {
            Engine::MeshRenderer* renderer = MeshRenderer();
            // The flag stays false until an arm is found, so the search repeats each frame after
            // the delay and stops once one is sent. A bottle out of view is not fetched;
            // UpdateVisibility deals with it.
            if (!m_StateFlag && StateTime() > FETCH_DELAY && renderer && renderer->IsVisible() && m_IsDrinkable)
                m_StateFlag = FindTentacleToPickMeUp();
            break;
        }
        case BottleState::PrepareToDrink:
            UpdateDrinkingPosition(true);
            if (IsInTargetDrinkingPosition())
                SetState(BottleState::Drinking);
            break;
        case BottleState::Drinking: {
            UpdateDrinkingPosition(false);
            PuppetMaster* driver = Driver();
            DrinkAppealData data = driver ? driver->DrinkAmountFor(m_Appeal) : DrinkAppealData{};
            // Drains Amount evenly over Time: 0.5 over 2 s is 0.25 a second, or 0.005 in a frame
            // of 0.02 s. With a Time of zero the comparison fails first, so the division is not
            // reached and the drink ends at once.
            if (!IsEmpty() && StateTime() < data.Time) {
                m_FillPercent =
                    Engine::Math::Clamp01(m_FillPercent - data.Amount / data.Time * Engine::Time::DeltaTime());
            } else {
                // Rounds a last trace down to nothing, so that 0.015 left counts as empty and the
                // milk is hidden. A bottle with 0.3 left keeps it and can be given again.
                if (m_FillPercent < EMPTY_BELOW) {
                    m_FillPercent = 0;
                    if (m_Milk)
                        m_Milk->GetNode().SetActive(false);
                }
                SetState(BottleState::Dynamic);
            }
            // If the drink has just ended, the body is already dynamic, and this call only records
            // the position.
            UpdateKinematicVelocity();
            break;
        }
        case BottleState::Unknown:
        case BottleState::Dragging:
            break;
    }
    UpdateVisibility();
    // UpdateVisibility may have ended this bottle, in which case its materials have been given
    // back and the milk must not be touched.
    if (!IsMarkedForDestroy())
        UpdateMilk();
}

// Each visible frame restarts the lost clock. After more than LOST_DELAY out of view, a watching
// arm is told to bring a new bottle, and this one is destroyed whether or not such an arm was
// found. A bottle without a mesh renderer never counts as seen.
void Bottle::UpdateVisibility() {
    Engine::MeshRenderer* renderer = MeshRenderer();
    if (renderer && renderer->IsVisible())
        m_LastVisible = Engine::Time::Now();
    if (Engine::Time::Now() - m_LastVisible <= LOST_DELAY)
        return;
    if (Tentacle* arm = Tentacle::FirstWatching(this))
        arm->StartNewBottleAnimation();
    else
        Engine::Log::Error("No replacement found for {}", GetNode().Name());
    Die();
}

void Bottle::Die() {
    // A bottle taken away at the mouth or under a finger first leaves that state, so that the baby stops
    // drinking and the finger is let go.
    if (m_State == BottleState::PrepareToDrink || m_State == BottleState::Drinking || m_State == BottleState::Dragging)
        SetState(BottleState::Unknown);
    CleanUp();
    Engine::Node::Destroy(GetNode());
}

void Bottle::OnDestroy() {
    CleanUp();
}

// Reached from Die and again from OnDestroy. The flag keeps the second call from returning the
// material set twice, when another bottle might already be using it.
void Bottle::CleanUp() {
    if (m_CleanedUp)
        return;
    m_CleanedUp = true;
    if (DrinkSceneController* scene = Scene(); scene && m_MilkMaterialSet)
        scene->ReturnMilkMaterialSet(m_MilkMaterialSet);
    m_MilkMaterialSet = nullptr;
    if (Tentacle* arm = GetTentacle())
        arm->ClearBottle(this);
    JoinDepthGroup(nullptr);
}

void Bottle::OnCollisionEnter2D(const Engine::Collision2D& collision) {
    if (glm::length(collision.RelativeVelocity) > HIT_SPEED)
        DrinkSoundController::Instance()->HitFloor();
}

// ---- Touch

Engine::Vector3 Bottle::TouchWorldPoint(const KavoTouch::Touch& touch) {
    DrinkSceneController* scene = Scene();
    Engine::Camera* camera = scene ? scene->GetCamera() : nullptr;
    return camera ? KavoTouch::CameraUtils::TouchToWorldPoint(touch, GetNode(), *camera)
                  : KavoTouch::CameraUtils::TouchToWorldPoint(touch, GetNode());
}

bool Bottle::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (m_Touch)
        return false;
    Engine::Collider2D* collider = TouchCollider();
    Engine::Vector3 point = TouchWorldPoint(*touch);
    if (!collider || !collider->OverlapPoint(point))
        return false;
    m_Touch = touch;
    // The grabbed point is kept in the bottle's own frame, so it follows the bottle as that moves
    // and leans, and the drag pulls this point to the finger, not the bottle's origin.
    m_TouchOffset = GetNode().InverseTransformPoint(point);
    DrinkSoundController::Instance()->GrabBottle();
    SetState(BottleState::Dragging);
    return true;
}

void Bottle::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    if (DrinkSceneController* scene = Scene())
        scene->OnDragBottle(*this);
    // Finds where the grabbed point is now and closes a quarter of its gap to the finger: a gap of
    // 4 units moves the bottle by 1 and leaves 3 for later moves. Depth is left out of the step,
    // and the floor is applied to the bottle's origin.
    Engine::Vector3 grab = GetNode().TransformPoint(Engine::Vector3(m_TouchOffset, 0));
    Engine::Vector3 step = (TouchWorldPoint(*touch) - grab) * DRAG_RESPONSE;
    step.z = 0;
    Engine::Vector3 position = GetNode().Position() + step;
    position.y = std::max(position.y, FloorY());
    GetNode().SetPosition(position);
    SetBottleRotation(GetRotationTowardsPuppet());
    float dt = Engine::Time::DeltaTime();
    // The speed of the drag is stored for OnTouchEnded, which judges the release by it. A step of
    // 1 unit in 0.02 s would be 50 units per second and is held to 10. A frame of no time keeps
    // the earlier speed.
    if (dt > 0)
        SetVelocity({std::clamp(step.x / dt, -DRAG_SPEED_LIMIT, DRAG_SPEED_LIMIT),
                     std::clamp(step.y / dt, -DRAG_SPEED_LIMIT, DRAG_SPEED_LIMIT), 0});
}

void Bottle::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    PuppetMaster* driver = Driver();
    // Read before any state change, while it is still the speed of the drag. The outcomes are
    // tried in order: the mouth, a free arm, the floor. At 1.5 units per second the square is
    // 2.25, which is slow enough to be given over the give area, yet sounds as a throw if neither
    // the baby nor an arm takes the bottle.
    Engine::Vector3 velocity = Velocity();
    float speedSquared = glm::dot(velocity, velocity);
    Engine::Vector2 root(GetNode().Position());
    Engine::Collider2D* giveArea = driver ? driver->GiveBottleCollider() : nullptr;
    if (driver && !driver->IsDrinking() && m_IsDrinkable && speedSquared < GIVE_SPEED_SQUARED && giveArea &&
        giveArea->OverlapPoint(root)) {
        SetState(BottleState::PrepareToDrink);
        return;
    }
    for (Tentacle* arm : Tentacle::All()) {
        Engine::Vector2 gap = Engine::Vector2(arm->AttachPoint()) - root;
        // The first free arm within 0.4 units takes it, not necessarily the nearest, and at any
        // speed. m_Tentacle is set before the state change because entering AttachedToTentacle
        // hangs the bottle on that arm.
        if (!arm->IsHoldingBottle() && glm::dot(gap, gap) < HANG_DISTANCE_SQUARED) {
            m_Tentacle = arm;
            SetState(BottleState::AttachedToTentacle);
            return;
        }
    }
    if (speedSquared > THROW_SPEED_SQUARED)
        DrinkSoundController::Instance()->ThrowAway();
    SetState(BottleState::Dynamic);
}

void Bottle::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    OnTouchEnded(touch);
}

// ---- Debugging

void Bottle::DebugOnGUI() {
    Engine::Collider2D* collider = TouchCollider();
    DrinkSceneController* scene = Scene();
    Engine::Camera* camera = scene ? scene->GetCamera() : nullptr;
    if (!collider || !camera)
        return;
    Engine::Bounds bounds = collider->GetBounds();
    Engine::Vector3 topCentre{bounds.Center.x, bounds.Max().y, bounds.Center.z};
    Engine::Vector3 screen = camera->WorldToScreenPoint(topCentre);
    float height = static_cast<float>(Engine::Device::ScreenSize().y);
    Tentacle* arm = GetTentacle();
    // Screen points count up from the bottom and windows down from the top, hence the flip. On a
    // screen 1000 high, a bottle top at 600 puts the box at 1000 - 600 - 72 = 328, so its lower
    // edge at 400 meets the bottle's top.
    Engine::Gui::SetNextWindowPos({screen.x - DEBUG_BOX.x / 2, height - screen.y - DEBUG_BOX.y});
    Engine::Gui::SetNextWindowSize(DEBUG_BOX);
    Engine::Gui::Begin("Bottle " + GetNode().Name(), nullptr, Engine::Gui::NoTitleBar | Engine::Gui::NoInputs);
    Engine::Gui::Text(Engine::Format("{}\n{}\n{}\n{}", static_cast<int>(m_State), static_cast<int>(m_Appeal),
                                     arm ? arm->GetNode().Name() : std::string("none"), m_MilkDisturbanceLevel));
    Engine::Gui::End();
}

}  // namespace Pudlet::Drink
