/*
 * Turns callbacks from the items, the hose stream and the puppet into reactions of the baby, the
 * soap and the sounds. Except for a release, an item's callback reaches the behaviour driver
 * first; then the item's concrete type, found by dynamic_cast, selects the sound and any
 * follow-up. A dragged sponge goes on to LatherUp, a stream hit to LatherDown and the push on the
 * head. The collaborators are looked up on demand, and one that is absent just drops its share of
 * the reaction.
 */
#include "pudlet/activities/bath/bath_scene_controller.h"

#include "platform/math/math.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_behaviour_controller.h"
#include "pudlet/activities/bath/bath_sound_controller.h"
#include "pudlet/activities/bath/bath_sponge.h"
#include "pudlet/activities/bath/bath_toy.h"
#include "pudlet/activities/bath/bath_toy_stash.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/activities/bath/hose_stream_particle.h"
#include "pudlet/activities/bath/lather.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"
#include "pudlet/puppet/body_part.h"
#include "pudlet/puppet/body_part_handle.h"
#include "pudlet/puppet/pull_body_part_controller.h"
#include "pudlet/puppet/pull_controller.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(BathSceneController, "Pudlet.Bath.BathSceneController");

using BabyPuppet::BodyPartKey;

void BathSceneController::Describe(Engine::Schema<BathSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("BehaviourController", &BathSceneController::m_BehaviourController);
    schema.Field("BubbleController", &BathSceneController::m_BubbleController);
    schema.Field("HoseNozzle", &BathSceneController::m_HoseNozzle);
    schema.Field("Sponge", &BathSceneController::m_Sponge);
    schema.Field("ToyStash", &BathSceneController::m_ToyStash);
    schema.Field("Camera", &BathSceneController::m_Camera);
}

// Also null when there is no current controller at all, since the cast passes null through.
BathSceneController* BathSceneController::Current() {
    return dynamic_cast<BathSceneController*>(Activity::ActivitySceneController::Current());
}

// ---- Lookups

BathBehaviourController* BathSceneController::BehaviourController() {
    return Engine::CachedOnNode(m_BehaviourController, GetNode());
}

TubBubbleController* BathSceneController::BubbleController() {
    return Engine::CachedInChildren(m_BubbleController, GetNode(), true);
}

HoseNozzle* BathSceneController::GetHoseNozzle() {
    return Engine::CachedInChildren(m_HoseNozzle, GetNode(), true);
}

BathSponge* BathSceneController::Sponge() {
    return Engine::CachedInChildren(m_Sponge, GetNode(), true);
}

BathToyStash* BathSceneController::ToyStash() {
    return Engine::CachedInChildren(m_ToyStash, GetNode(), true);
}

// A camera set through the schema wins; the main camera is only taken while the reference is
// empty.
Engine::Camera* BathSceneController::GetCamera() {
    if (!m_Camera)
        m_Camera = Engine::Camera::Main();
    return m_Camera.Get();
}

// Shared by the head and torso lookups; key is the integer value of a BodyPartKey. Only a handle
// that was found fills the cache, so while the puppet, the part or its handle is missing, each
// call tries again and returns null.
BabyPuppet::BodyPartHandle* BathSceneController::PartHandle(Engine::Ref<BabyPuppet::BodyPartHandle>& cache, int key) {
    if (!cache)
        if (BabyPuppet::Puppet* puppet = GetPuppet())
            if (BabyPuppet::BodyPart* part = puppet->GetBodyPart(static_cast<BodyPartKey>(key)))
                cache = part->GetNode().GetComponent<BabyPuppet::BodyPartHandle>();
    return cache.Get();
}

BabyPuppet::BodyPartHandle* BathSceneController::HeadHandle() {
    return PartHandle(m_HeadHandle, static_cast<int>(BodyPartKey::Head));
}

BabyPuppet::BodyPartHandle* BathSceneController::TorsoHandle() {
    return PartHandle(m_TorsoHandle, static_cast<int>(BodyPartKey::Torso));
}

// ---- Soap

void BathSceneController::LatherUp(BathSponge& sponge) {
    // Velocities are per frame: full from 0.1 units a frame, with the square of the speed below that.
    float strength = Engine::Math::Clamp01(glm::dot(sponge.Velocity, sponge.Velocity) / FULL_LATHER_SPEED_SQUARED);
    Engine::Bounds bounds = sponge.Bounds();
    // One bit for the sponge's own layer, so only colliders on that layer can be lathered; layer
    // 3, say, gives a mask of 8.
    uint32_t mask = 1u << sponge.GetNode().Layer();
    bool found = false;
    for (Engine::Collider2D* collider :
         Engine::Physics2D::OverlapAreaAll(Engine::Vector2(bounds.Min()), Engine::Vector2(bounds.Max()), mask))
        if (ILather* lather = collider->GetNode().GetComponent<ILather>()) {
            // A sponge at 0.05 units a frame has a strength of 0.0025 / 0.01 = 0.25 and adds
            // 0.025; from 0.1 units on it adds the full 0.1. Each lather under the box gets the
            // whole amount, not a share.
            lather->Lather(strength * LATHER_PER_FRAME);
            found = true;
        }
    // Touching lather is what counts, not speed: a sponge held still on the baby adds nothing, yet
    // still reports a scrub and keeps its bubbles enabled.
    if (found) {
        sponge.IsBubbleEnabled = true;
        if (BathBehaviourController* driver = BehaviourController())
            driver->OnScrub(sponge);
    } else {
        sponge.IsBubbleEnabled = false;
        // Without this, a sponge swung quickly through the air would sound like scrubbing.
        strength = 0;
    }
    if (BathSoundController* sounds = BathSoundController::Instance())
        sounds->ScrubVolumeTarget = strength;
}

void BathSceneController::LatherDown(HoseStreamParticle& particle, Engine::Collider2D& headCollider) {
    // A strip of the stream's width, from the point of impact down to the bottom of the head.
    float r = particle.Radius();
    Engine::Vector2 p = particle.Position();
    Engine::Vector2 a(p.x - r, p.y);
    // The strip's lower right corner. A drop of radius 0.1 that lands at (1, 3) on a head whose
    // bottom is at 2 rinses x from 0.9 to 1.1 and y from 3 down to 2.
    Engine::Vector2 b(p.x + r, headCollider.GetBounds().Min().y);
    uint32_t mask = 1u << particle.GetNode().Layer();
    TubBubbleController* bubbles = BubbleController();
    for (Engine::Collider2D* collider : Engine::Physics2D::OverlapAreaAll(a, b, mask))
        if (ILather* lather = collider->GetNode().GetComponent<ILather>()) {
            // The amount is negative, so the call that adds lather for the sponge takes it away
            // here. Five drops pass -1 in total, as much as ten frames of full rubbing add.
            lather->Lather(RINSE_PER_DROP);
            if (bubbles)
                lather->Bubble(*bubbles);
        }
}

// Pulls the head as a finger would, from the point of impact along the stream. It needs the
// puppet's head and both pull controllers, and does nothing if one is missing.
void BathSceneController::ApplyStreamCollisionForce(HoseStreamParticle& particle) {
    BabyPuppet::Puppet* puppet = GetPuppet();
    BabyPuppet::PullController* pull = puppet ? puppet->GetPullController() : nullptr;
    BabyPuppet::PullBodyPartController* parts = puppet ? puppet->GetPullBodyPartController() : nullptr;
    BabyPuppet::BodyPart* head = puppet ? puppet->GetBodyPart(BodyPartKey::Head) : nullptr;
    if (!pull || !parts || !head)
        return;
    Engine::Vector2 p = particle.Position();
    // Only the drop's direction matters, not its speed. With a distance limit of 2 the target lies
    // 1.6 units ahead of the impact.
    Engine::Vector2 target = p + Engine::Math::Normalize(particle.Velocity) * pull->DistanceLimit() * STREAM_PUSH;
    parts->PullPartTowardPoint(*head, p, target, pull->Strength());
}

// ---- Puppet

void BathSceneController::OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour&) {}

void BathSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour&) {}

void BathSceneController::OnPokePuppet(BabyPuppet::Puppet&) {
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnPoke();
}

// ---- Items

void BathSceneController::OnGrabItem(BathItem& item) {
    // Comes before the sound check, whose early return would otherwise keep the grab from the
    // driver.
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnGrabItem(item);
    BathSoundController* sounds = BathSoundController::Instance();
    if (!sounds)
        return;
    // An item of none of these kinds is picked up silently.
    if (dynamic_cast<BathSponge*>(&item))
        sounds->PickupSponge();
    else if (dynamic_cast<BathToy*>(&item))
        sounds->PickupToy();
    else if (dynamic_cast<HoseNozzle*>(&item))
        sounds->StartHoseSpray();
}

// Called from the item's drag step, after Velocity is set and before water resistance slows it, so
// LatherUp measures the speed the finger asks for in this frame.
void BathSceneController::OnDragItem(BathItem& item) {
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnDragItem(item);
    if (auto* sponge = dynamic_cast<BathSponge*>(&item))
        LatherUp(*sponge);
}

void BathSceneController::OnReleaseItem(BathItem& item) {
    BathSoundController* sounds = BathSoundController::Instance();
    if (!sounds)
        return;
    // The scrub volume is otherwise only set while dragging, so without this the last value would
    // stay after the sponge is let go. A released toy needs nothing.
    if (dynamic_cast<BathSponge*>(&item))
        sounds->ScrubVolumeTarget = 0;
    else if (dynamic_cast<HoseNozzle*>(&item))
        sounds->StopHoseSpray();
}

void BathSceneController::OnItemEnterTub(BathItem& item, Tub&) {
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnItemEnterTub(item);
    if (BathSoundController* sounds = BathSoundController::Instance())
        sounds->DropToy();  // every kind of item, the sponge and the nozzle too
}

void BathSceneController::OnItemExitTub(BathItem& item, Tub&) {
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnItemExitTub(item);
}

// A sponge comes back by itself, while a toy leaves it to the stash to reveal the next one. For
// other items, such as the nozzle, only the driver is told. The sounds are optional and do not
// hold up the return of a sponge or toy.
void BathSceneController::OnDiscardItem(BathItem& item) {
    if (BathBehaviourController* driver = BehaviourController())
        driver->OnDiscardItem(item);
    BathSoundController* sounds = BathSoundController::Instance();
    if (auto* sponge = dynamic_cast<BathSponge*>(&item)) {
        if (sounds)
            sounds->ToyEmerge();
        sponge->Reappear();
    } else if (dynamic_cast<BathToy*>(&item)) {
        if (sounds)
            sounds->ToyEmerge();
        if (BathToyStash* stash = ToyStash())
            stash->RevealNextToy();
    }
}

// ---- Stream

void BathSceneController::OnStreamCollision(HoseStreamParticle& particle, Engine::Collider2D& collider) {
    // The driver wants the item that does the rinsing, hence the nozzle. Without one the rinse
    // goes unreported, but the drop still washes off lather and pushes the head.
    if (BathBehaviourController* driver = BehaviourController())
        if (HoseNozzle* nozzle = GetHoseNozzle())
            driver->OnRinse(*nozzle);
    // The collider hit is taken to be the head's: its lower edge ends the rinsed strip.
    LatherDown(particle, collider);
    ApplyStreamCollisionForce(particle);
}

}  // namespace Pudlet::Bath
