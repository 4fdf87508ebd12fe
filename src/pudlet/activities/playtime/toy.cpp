/*
 * Carries a toy through its places in play: rope, container, baby's hand and removal. Calls from
 * those places switch its parent, body type and joint, and drag calls start and stop the upright
 * turn. These calls mostly set state; the fixed step then advances the turn and the hand flight
 * through the body. m_Spawner marks a hanging toy, for which drags start no turn and OnUpdate
 * removes nothing, so it must be cleared when the toy leaves the rope.
 */
#include "pudlet/activities/playtime/toy.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "foundation/math/math_util.h"
#include "foundation/touch/camera_utils.h"
#include "platform/core/time.h"
#include "platform/physics/collision_2d.h"
#include "platform/physics/joint_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/activities/playtime/play_sound_controller.h"
#include "pudlet/activities/playtime/playtime_scene_controller.h"
#include "pudlet/activities/playtime/rope_end.h"
#include "pudlet/activities/playtime/rope_toy_spawner.h"
#include "pudlet/activities/playtime/toy_container.h"
#include "pudlet/activities/playtime/toy_shape.h"
#include "pudlet/activities/playtime/toy_spawner.h"

namespace Pudlet::Play {

ENGINE_REGISTER(Toy, "Pudlet.Play.Toy");

namespace {

constexpr const char* ORIENTATIONS = "Orientations";
constexpr float ORIENTATION_STEPS = 1000;  // a degree's parts that a marker's turn is rounded to

Engine::Vector2 Flat(const Engine::Vector3& v) {
    return {v.x, v.y};
}

// Places a node and the body on it, keeping the node's depth.
void PlaceAt(Engine::Node& node, Engine::Vector2 at) {
    Engine::Vector3 position = node.Position();
    node.SetPosition({at.x, at.y, position.z});
}

void SetTurn(Engine::Node& node, float degrees) {
    Engine::Vector3 angles = node.EulerAngles();
    node.SetEulerAngles({angles.x, angles.y, degrees});
}

}  // namespace

void Toy::Describe(Engine::Schema<Toy>& schema) {
    schema.Field("AllowMultipleInstances", &Toy::m_AllowMultipleInstances);
}

// Parts

Engine::Rigidbody2D* Toy::Body() {
    return Engine::CachedOnNode(m_Body, GetNode());
}

Engine::Camera* Toy::GetCamera() {
    if (!m_Camera)
        m_Camera = KavoTouch::CameraUtils::FindRootCamera(&GetNode());
    return m_Camera.Get();
}

Utils::RigidbodyDrag2D* Toy::Drag() {
    return Engine::CachedOnNode(m_Drag, GetNode());
}

Engine::MeshRenderer* Toy::Renderer() {
    return Engine::CachedInChildren(m_Renderer, GetNode());
}

PlaytimeSceneController* Toy::Scene() {
    return Engine::CachedInParent(m_Scene, GetNode());
}

ToyShape* Toy::Shape() {
    return Engine::CachedInChildren(m_Shape, GetNode(), true);
}

bool Toy::IsDragging() {
    Utils::RigidbodyDrag2D* drag = Drag();
    return drag && drag->IsDragging();
}

Engine::Bounds Toy::Bounds() {
    Engine::MeshRenderer* renderer = Renderer();
    // Without a mesh renderer the box shrinks to a point at the node's position.
    return renderer ? renderer->WorldBounds() : Engine::Bounds{GetNode().Position(), Engine::Vector3(0.0f)};
}

const std::vector<float>& Toy::Orientations() {
    // Markers are read at first use and then kept. A toy without markers leaves the list empty and
    // is searched again on the next call.
    if (m_Orientations.empty())
        InitOrientations();
    return m_Orientations;
}

void Toy::InitOrientations() {
    m_Orientations.clear();
    Engine::Node& node = GetNode();
    for (size_t i = 0; i < node.ChildCount(); ++i) {
        Engine::Node& child = node.Child(i);
        if (child.Name() != ORIENTATIONS)
            continue;
        // A marker turned by +a means the toy stands upright when its body is turned by -a.
        // Turns read back from a rotation carry float noise (180 as 179.99998); markers are authored to a
        // thousandth of a degree at most, so that equally near orientations stay equally near.
        for (size_t j = 0; j < child.ChildCount(); ++j) {
            // A marker read as 90.00001 becomes -90000.01, rounds to -90000 and is stored as -90.
            float turn = std::round(-child.Child(j).LocalEulerAngles().z * ORIENTATION_STEPS) / ORIENTATION_STEPS;
            m_Orientations.push_back(KavoUtils::MathUtil::WrappedAngle(turn));
        }
        return;
    }
}

float Toy::GetNearestOrientation(float rotation) {
    float best = rotation;
    // Larger than a wrapped difference can be, so the first orientation is taken whatever its
    // distance.
    float distance = 360;
    for (float orientation : Orientations()) {
        // Wrapping measures the short way round: from 170 to -170 is -340 unwrapped, but 20
        // wrapped. The strict comparison below leaves a tie with the earlier marker.
        float d = std::fabs(KavoUtils::MathUtil::WrappedAngle(orientation - rotation));
        if (d < distance) {
            best = orientation;
            distance = d;
        }
    }
    return best;
}

// Places in play

void Toy::OnAddedToRopeSpawner(RopeToySpawner& spawner) {
    RopeEnd* end = spawner.GetRopeEnd();
    Engine::Rigidbody2D* body = Body();
    // The toy is put on the rope's end before the joint of length 0 exists, so the joint has no
    // gap to close with a jerk.
    if (end)
        PlaceAt(GetNode(), Flat(end->Transform().Position()));
    SetTurn(GetNode(), 0);
    if (body) {
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        // The toy hangs at turn 0 and keeps it, however the rope swings.
        body->SetFreezeRotation(true);
    }
    if (Utils::RigidbodyDrag2D* drag = Drag())
        drag->AllowDragOver = true;
    auto& joint = GetNode().AddComponent<Engine::DistanceJoint2D>();
    joint.SetAnchor({0, 0});
    joint.SetConnectedAnchor({0, 0});
    joint.SetConnectedBody(end ? end->Body() : nullptr);
    joint.SetDistance(0);
    m_Joint = &joint;
    m_Spawner = &spawner;
    // The parent is set before Scene() is asked, since that lookup goes up through the parents.
    GetNode().SetParent(&spawner.GetNode());
    if (PlaytimeSceneController* scene = Scene())
        scene->OnToySpawned(*this);
}

void Toy::OnRemovedFromRopeSpawner(RopeToySpawner& spawner) {
    if (Engine::DistanceJoint2D* joint = m_Joint.Get()) {
        joint->SetEnabled(false);  // let go now, not at the end of the frame
        Engine::Node::Destroy(*joint);
    }
    m_Joint.Reset();
    // From here on the toy counts as free: hanging damping ends and OnUpdate may remove it. Its
    // rotation stays frozen until the drag that plucked it ends.
    m_Spawner.Reset();
    GetNode().SetParent(spawner.GetNode().Parent());
}

void Toy::OnCreatedBySpawner(ToySpawner& spawner) {
    PlaceAt(GetNode(), Flat(spawner.GetNode().Position()));
    SetTurn(GetNode(), 0);
    if (Engine::Rigidbody2D* body = Body()) {
        // Undoes what a frozen or kinematic body would keep, and clears its speeds, so that the
        // toy starts from rest and can tumble.
        body->SetFreezeRotation(false);
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
        body->SetAngularVelocity(0);
        body->SetVelocity({0, 0});
    }
}

void Toy::OnAddedToContainer(ToyContainer& container) {
    GetNode().SetParent(&container.GetNode());
    if (Utils::RigidbodyDrag2D* drag = Drag())
        drag->AllowDragOver = true;
}

void Toy::OnRemovedFromContainer(ToyContainer& container) {
    GetNode().SetParent(container.GetNode().Parent());
    // Destruction waits for the frame's end, so the container can still pass the toy on after this
    // call.
    Engine::Node::Destroy(GetNode());
}

void Toy::OnAddedToHand(HandOverlay& hand) {
    StopHand();
    StopRotate();
    // A kinematic body isn't pulled by gravity or pushed by contacts, which leaves StepHand alone
    // to place it.
    if (Engine::Rigidbody2D* body = Body())
        body->SetBodyType(Engine::RigidbodyType2D::Kinematic);
    m_Hand = &hand;
    StartHand();
    StartRotate();
}

void Toy::OnRemovedFromHand(HandOverlay&) {
    // The upright turn isn't stopped here, so a toy let go early still finishes it.
    StopHand();
    if (Engine::Rigidbody2D* body = Body())
        body->SetBodyType(Engine::RigidbodyType2D::Dynamic);
    m_Hand.Reset();
}

// Drags and contacts

void Toy::OnDragBegan2D(Utils::RigidbodyDrag2D&) {
    // A hanging toy is already upright and frozen, so a drag on the rope needs neither step.
    if (!m_Spawner) {
        if (Engine::Rigidbody2D* body = Body())
            body->SetFreezeRotation(true);
        StartRotate();
    }
    if (PlaytimeSceneController* scene = Scene())
        scene->OnToyDragBegan(*this);
}

void Toy::OnDragMoved2D(Utils::RigidbodyDrag2D&) {}

void Toy::OnDragEnded2D(Utils::RigidbodyDrag2D&) {
    // A toy plucked in mid-drag began with a spawner and ends without one, so this is where the
    // freeze set on the rope is lifted.
    if (!m_Spawner) {
        if (Engine::Rigidbody2D* body = Body())
            body->SetFreezeRotation(false);
        StopRotate();
    }
    if (PlaytimeSceneController* scene = Scene())
        scene->OnToyDragEnded(*this);
}

void Toy::OnDragCancelled2D(Utils::RigidbodyDrag2D& drag) {
    OnDragEnded2D(drag);
}

void Toy::OnToyShapeCollisionEnter2D(ToyShape&, const Engine::Collision2D& collision) {
    // A contact at exactly IMPACT_SPEED is still silent; the speed must exceed it.
    if (glm::length(collision.RelativeVelocity) <= IMPACT_SPEED)
        return;
    if (PlaySoundController* sounds = PlaySoundController::Instance())
        sounds->Impact();
}

void Toy::OnToyShapeCollisionStay2D(ToyShape&, const Engine::Collision2D&) {}

void Toy::OnToyShapeCollisionExit2D(ToyShape&, const Engine::Collision2D&) {}

// Steps

void Toy::OnFixedStep() {
    Engine::Rigidbody2D* body = Body();
    if (!body)
        return;
    // Takes the swing out of the rope: after 50 steps about 22% of a speed is left, as far as this
    // damping goes.
    if (m_Spawner)
        body->SetVelocity(body->Velocity() * HANGING_DAMPING);
    // Smoothing hides short jolts. A toy that goes from rest to a steady 2 units per second
    // reaches 0.2, then 0.38, and passes MOVING_SPEED on the seventh step at about 1.04.
    SmoothVelocity += (body->Velocity() - SmoothVelocity) * SMOOTHING;
    IsMoving = glm::length(SmoothVelocity) > MOVING_SPEED;
    // Stays set once the toy has moved, until it is reset from outside, as
    // ToyContainer::SetAnyToyHasMoved does.
    HasMoved = HasMoved || IsMoving;
    StepRotate();
    StepHand();
}

void Toy::OnUpdate() {
    // A toy thrown off the screen goes as soon as it lands beyond the screen's edge.
    if (m_Spawner || GetNode().IsMarkedForDestroy())
        return;
    Engine::MeshRenderer* renderer = Renderer();
    ToyShape* shape = Shape();
    if (!renderer || renderer->IsVisible() || !shape || !shape->IsCollidingWithFloor())
        return;
    PlaytimeSceneController* scene = Scene();
    // This marks the node for destruction, and the test at the top then keeps a later update from
    // removing the toy twice.
    if (ToyContainer* container = scene ? scene->GetToyContainer() : nullptr)
        container->RemoveToy(this);
}

void Toy::StartRotate() {
    Engine::Rigidbody2D* body = Body();
    float initial = KavoUtils::MathUtil::WrappedAngle(body ? body->Rotation() : GetNode().EulerAngles().z);
    m_Rotate.Running = true;
    m_Rotate.Initial = initial;
    m_Rotate.Target = GetNearestOrientation(initial);
    // The wrapped difference gives the short way round: from 170 to a target of -170 Delta is 20,
    // and the turn runs to 190, which StepRotate wraps to -170.
    m_Rotate.Delta = KavoUtils::MathUtil::WrappedAngle(m_Rotate.Target - initial);
    m_Rotate.Elapsed = 0;
    SetTurn(GetNode(), initial);
}

void Toy::StepRotate() {
    Engine::Rigidbody2D* body = Body();
    if (!m_Rotate.Running || !body)
        return;
    // The turn waits while the toy leans on another toy.
    ToyShape* shape = Shape();
    // Elapsed stands still as well, so the turn later goes on from where it stopped instead of
    // jumping ahead.
    if (shape && shape->IsColliding())
        return;
    m_Rotate.Elapsed += Engine::Time::FixedDeltaTime();
    if (m_Rotate.Elapsed < ROTATE_DURATION) {
        float t = std::clamp(m_Rotate.Elapsed / ROTATE_DURATION, 0.0f, 1.0f);
        float turn = KavoEasing::Sine::EaseInOut(m_Rotate.Initial, m_Rotate.Initial + m_Rotate.Delta, t);
        body->MoveRotation(KavoUtils::MathUtil::WrappedAngle(turn));
        return;
    }
    // Sets the stored target itself, so no rounding from the easing remains. With steps of 0.02 s
    // this is the 13th step, at 0.26 s.
    body->MoveRotation(m_Rotate.Target);
    m_Rotate.Running = false;
}

void Toy::StartHand() {
    // Clearing Started makes the next StepHand measure the start point and duration afresh.
    m_HandFlight = HandFlightState{};
    m_HandFlight.Running = true;
}

void Toy::StepHand() {
    Engine::Rigidbody2D* body = Body();
    HandOverlay* hand = m_Hand.Get();
    if (!m_HandFlight.Running || !body || !hand)
        return;
    Engine::Vector2 target = Flat(hand->GetNode().Position());
    if (!m_HandFlight.Started) {
        m_HandFlight.Started = true;
        m_HandFlight.Initial = Flat(GetNode().Position());
        float distance = glm::length(target - m_HandFlight.Initial);
        // Half a second per unit within limits: 1 unit takes 0.5 s, 0.1 units are raised from 0.05
        // to 0.1 s, and 3 units are cut from 1.5 to 1 s. The lower limit also keeps the division
        // by Duration below away from zero.
        m_HandFlight.Duration = std::clamp(distance * HAND_SECONDS_PER_UNIT, HAND_MIN_DURATION, HAND_MAX_DURATION);
        m_HandFlight.Elapsed = 0;
    }
    // It flies in, then follows the hand as the baby moves, until it is let go.
    if (m_HandFlight.Elapsed < m_HandFlight.Duration) {
        m_HandFlight.Elapsed += Engine::Time::FixedDeltaTime();
        float t = std::clamp(m_HandFlight.Elapsed / m_HandFlight.Duration, 0.0f, 1.0f);
        Engine::Vector3 from(m_HandFlight.Initial, 0);
        Engine::Vector3 to(target, 0);
        // The start is fixed but the target is read anew on this step, so the flight ends on the
        // hand even if it has moved meanwhile.
        body->MovePosition(Flat(KavoEasing::Cubic::EaseOut(from, to, t)));
        return;
    }
    body->MovePosition(target);
}

}  // namespace Pudlet::Play
