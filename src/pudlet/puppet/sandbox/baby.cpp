/*
 * Moves a baby one update at a time: a finger or gravity sets Velocity, the velocity moves the
 * node, the floor stops it, and the body parts are then pulled behind the motion. ApplyUpdate
 * fixes that order, so each step works on the velocity and position left by the one before. Touch
 * and m_Socket tell whether the baby is held, attached or free; Grab, Release and the two socket
 * methods change them and pass the news on to the controllers and the socket. Position and
 * Velocity are in the parent's space, while depth is world z.
 */
#include "pudlet/puppet/sandbox/baby.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "foundation/touch/touch_area.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/face/face.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/pull_torso_controller.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/sandbox/baby_behaviour_controller.h"
#include "pudlet/puppet/sandbox/baby_socket.h"
#include "pudlet/puppet/sandbox/puppet_world.h"
#include "pudlet/puppet/sandbox/puppet_world_controller.h"
#include "pudlet/puppet/torso.h"

namespace Pudlet::PuppetWorld {

constexpr float EDGE_SCROLL_SPEED = 0.01f;  // units per frame at the view's edge
constexpr float EDGE_SCROLL_REACH = 0.5f;   // per unit inside the edge: none two units in
constexpr float LANDING_SQUASH = -0.11f;    // radial speed of the torso on the hardest landing
// A fall of 0.25 units per update or faster gives the full squash.
constexpr float LANDING_GAIN = 4;

ENGINE_REGISTER(Baby, "Pudlet.PuppetWorld.Baby");

void Baby::Describe(Engine::Schema<Baby>& schema) {
    schema.Field("DragResponse", &Baby::DragResponse);
    schema.Field("Friction", &Baby::Friction);
    schema.Field("Gravity", &Baby::Gravity);
    schema.Field("StencilRefBit", &Baby::StencilRefBit);
}

Engine::Vector2 Baby::Position() const {
    return Engine::Vector2(GetNode().LocalPosition());
}

void Baby::SetPosition(Engine::Vector2 position) {
    GetNode().SetLocalPosition({position, GetNode().LocalPosition().z});
}

float Baby::Depth() const {
    return GetNode().Position().z;
}

// Goes through the world position, so x and y on screen stay put while z changes.
void Baby::SetDepth(float depth) {
    Engine::Vector3 position = GetNode().Position();
    GetNode().SetPosition({position.x, position.y, depth});
}

Engine::Camera* Baby::Camera() {
    KavoTouch::TouchArea* area = Engine::CachedOnNode(m_TouchArea, GetNode());
    return area ? area->GetCamera() : nullptr;
}

// Brings the finger into the space Position uses, so that the two can be subtracted. If there is
// no camera throughout a grab, the offset taken in Grab is zero and the baby stays where it is.
Engine::Vector2 Baby::TouchPosition(const KavoTouch::Touch& touch) {
    Engine::Camera* camera = Camera();
    if (!camera)
        return Position();
    Engine::Vector3 world = camera->ScreenToWorldPoint({touch.Position(), 0.0f});
    Engine::Node* parent = GetNode().Parent();
    return Engine::Vector2(parent ? parent->InverseTransformPoint(world) : world);
}

BabyPuppet::Puppet* Baby::GetPuppet() {
    return Engine::CachedInChildren(m_Puppet, GetNode());
}

BabyBehaviourController* Baby::BehaviourController() {
    return Engine::CachedOnNode(m_BehaviourController, GetNode());
}

PuppetWorldController* Baby::WorldController() {
    return Engine::CachedInParent(m_WorldController, GetNode());
}

void Baby::OnStart() {
    // The height the baby is placed at in the scene becomes its resting height.
    Floor = Position().y;
    StartDepth = Depth();
    ApplyStencilRefBit();
}

// A second finger is ignored while one holds the baby.
void Baby::Grab(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Touch)
        return;
    RemoveFromSocket();
    // Keeps the baby from jumping to the finger: with the baby at x 3 and the finger at 2 the
    // offset is 1, and UpdateDrag finds a gap of 2 - 3 + 1 = 0.
    GrabOffset = Position() - TouchPosition(*touch);
    Touch = touch;
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnGrab();
    if (PuppetWorldController* world = WorldController())
        world->OnGrabBaby(*this);
}

// Only the touch that took the baby can let it go. Velocity is left as the last drag set it, so a
// moving baby is thrown.
void Baby::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (!Touch || Touch != touch)
        return;
    Touch.reset();
    if (PuppetWorldController* world = WorldController())
        world->OnReleaseBaby(*this);
}

// Snaps without testing radius or speed; that test is BabySocket::CanAttachBaby. Velocity is
// cleared first, or ApplyVelocity would carry the baby off again, since only gravity is held back
// by the attachment.
void Baby::AttachToSocket(BabySocket& socket) {
    Velocity = {0.0f, 0.0f};
    GetNode().SetPosition(socket.Transform().Position());
    m_Socket = &socket;
    socket.OnAttachBaby(*this);
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnAttach();
}

void Baby::RemoveFromSocket() {
    BabySocket* socket = m_Socket.Get();
    if (!socket)
        return;
    // Attaching copied the socket's z as well, so the baby's own depth has to be put back.
    SetDepth(StartDepth);
    socket->OnRemoveBaby(*this);
    m_Socket.Reset();
}

void Baby::ApplyUpdate() {
    UpdateDrag();
    ApplyGravity();
    ApplyVelocity();
    ApplyFloor();
    UpdateRagdoll();
}

void Baby::UpdateDrag() {
    if (!Touch)
        return;
    Engine::Vector2 gap = TouchPosition(*Touch) - Position() + GrabOffset;
    // On the floor the downward part of the gap is dropped: a finger below it slides the baby
    // sideways without pressing it down.
    if (!IsAboveFloor())
        gap.y = std::max(0.0f, gap.y);
    // Replaces the velocity instead of adding to it, so nothing builds up during a drag.
    Velocity = DragResponse * gap;
}

void Baby::ApplyGravity() {
    if (!IsAttached() && !IsGrabbed() && IsAboveFloor())
        Velocity.y -= Gravity;
}

void Baby::ApplyVelocity() {
    SetPosition(Position() + Velocity);
}

void Baby::ApplyFloor() {
    Engine::Vector2 position = Position();
    if (position.y > Floor)
        return;
    // How far the move went below the floor, as zero or a negative number.
    float p = std::min(0.0f, position.y - Floor);
    Engine::Vector2 impact = Velocity;
    SetPosition({position.x, Floor});
    if (!IsGrabbed()) {
        // The clamp makes a Friction above 1 stop the baby instead of reversing it. A held baby is
        // left alone because the next drag sets its velocity anew.
        Velocity.x *= std::clamp(1.0f - Friction, 0.0f, 1.0f);
        Velocity.y = std::max(0.0f, Velocity.y);
    }
    // True only if this move began above the floor: from 0.1 above at -0.3 the baby ends at -0.2,
    // and -0.3 < -0.2 is a landing. A baby at rest compares 0 with 0, so it does not land again
    // every update.
    if (impact.y < p)
        OnLand(impact);
}

// Adds to the torso's present radial velocity: a fall at 0.1 gives 0.1 * 4 = 0.4 of the squash, or
// -0.044.
void Baby::OnLand(Engine::Vector2 impact) {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        if (BabyPuppet::Torso* torso = puppet->GetTorso())
            torso->SetRadialVelocity(torso->RadialVelocity() +
                                     LANDING_SQUASH * std::clamp(std::abs(impact.y) * LANDING_GAIN, 0.0f, 1.0f));
    if (BabyBehaviourController* behaviours = BehaviourController())
        behaviours->OnLand();
}

void Baby::UpdateRagdoll() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PullController* pull = puppet ? puppet->GetPullController() : nullptr;
    if (!pull)
        return;
    float s = pull->Strength();
    float limit = pull->DistanceLimit();
    float speed = glm::length(Velocity);
    // A still baby has no direction, and dividing by its zero speed is avoided.
    Engine::Vector2 direction = speed > 0.0f ? Velocity / speed : Engine::Vector2(0.0f);
    for (BabyPuppet::BodyPart* part : puppet->BodyParts()) {
        // Aims each part's end one step behind the motion.
        Engine::Vector2 target = part->EndPoint() - Velocity;
        Engine::Vector2 lag = target - part->RestingEndPoint();
        float lagLength = glm::length(lag);
        // Brings an over-long lag forward by the excess: moving right at 0.5 with the end at rest,
        // the lag is 0.5 to the left, and a limit of 0.3 shortens it to 0.3.
        if (lagLength > limit)
            target += direction * (lagLength - limit);
        if (dynamic_cast<BabyPuppet::Torso*>(part)) {
            if (auto* torsoPull = puppet->GetPullTorsoController())
                torsoPull->PullTowardPoint(target, 2 * s);
        } else if (auto* limbs = puppet->GetPullBodyPartController()) {
            // Legs are pulled half as hard as the torso and the other parts.
            float strength = dynamic_cast<BabyPuppet::Leg*>(part) ? s : 2 * s;
            limbs->PullPartTowardPoint(*part, target, strength);
        }
    }
}

float Baby::EdgeScroll() {
    if (!IsGrabbed())
        return 0;
    PuppetWorldController* controller = WorldController();
    PuppetWorld* world = controller ? controller->World() : nullptr;
    if (!world)
        return 0;
    const Engine::Rect& view = world->CameraRect();
    float x = GetNode().Position().x;
    // Distance to the nearer side, from 0 at the edge to 1 two units in; past the edge it stays 0,
    // which keeps full speed.
    float e = std::clamp(std::min(x - view.Min().x, view.Max().x - x) * EDGE_SCROLL_REACH, 0.0f, 1.0f);
    // The sign is negative right of centre. In a view from -5 to 5 a baby at x 4 has e = 0.5,
    // halfway through the ease, giving -0.005.
    return Engine::Math::Sign(view.Center().x - x) * EDGE_SCROLL_SPEED * KavoEasing::Cubic::EaseInOut(1.0f, 0.0f, e);
}

void Baby::ApplyStencilRefBit() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return;
    // One bit of an eight-bit stencil value: StencilRefBit 3 gives 8. The head gets it as write
    // mask and the face as read mask, so babies with different bits do not share one.
    float value = static_cast<float>(1 << std::clamp(StencilRefBit, 0, 7));
    if (BabyPuppet::BodyPart* head = puppet->GetBodyPart(BabyPuppet::BodyPartKey::Head))
        if (auto* renderer = head->GetNode().GetComponentInChildren<Engine::Renderer>())
            if (const auto& material = renderer->GetMaterial()) {
                material->SetFloat("_Ref", value);
                material->SetFloat("_WriteMask", value);
            }
    if (BabyPuppet::Face* face = puppet->GetFace())
        for (Engine::Renderer* renderer : face->GetNode().GetComponentsInChildren<Engine::Renderer>()) {
            // The shared material is asked first, so GetMaterial is called only on renderers that
            // have both properties.
            const auto& shared = renderer->SharedMaterial();
            if (!shared || !shared->HasProperty("_Ref") || !shared->HasProperty("_ReadMask"))
                continue;
            const auto& material = renderer->GetMaterial();
            material->SetFloat("_Ref", value);
            material->SetFloat("_ReadMask", value);
        }
}

}  // namespace Pudlet::PuppetWorld
