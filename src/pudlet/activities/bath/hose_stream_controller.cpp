/*
 * Drives the hose each frame and handles what becomes of its drops. A new drop leaves the pool
 * with a collider to test, two actions that lead back here and a place at the nozzle's bottom;
 * from then on it moves itself and calls back when it hits the head or passes the floor. A hit
 * ends the drop here, while at the floor the drop repools itself after the call. The linked
 * controllers and the observer are optional, and each missing one only drops its own effect.
 */
#include "pudlet/activities/bath/hose_stream_controller.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/physics/collider_2d.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "pudlet/activities/bath/head_collider_overlay.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/activities/bath/hose_splash_controller.h"
#include "pudlet/activities/bath/hose_spray_controller.h"
#include "pudlet/activities/bath/hose_stream_observer.h"
#include "pudlet/activities/bath/particle_pools.h"
#include "pudlet/activities/bath/tub_bubble.h"
#include "pudlet/activities/bath/tub_bubble_controller.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseStreamController, "Pudlet.Bath.HoseStreamController");

void HoseStreamController::Describe(Engine::Schema<HoseStreamController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Nozzle", &HoseStreamController::Nozzle);
    schema.Field("SplashController", &HoseStreamController::SplashController);
    schema.Field("SprayController", &HoseStreamController::SprayController);
    schema.Field("BubbleController", &HoseStreamController::BubbleController);
    schema.Field("FramesBetweenParticles", &HoseStreamController::FramesBetweenParticles);
    schema.Field("SecondsBetweenBubbles", &HoseStreamController::SecondsBetweenBubbles);
    schema.Field("BubbleProbability", &HoseStreamController::BubbleProbability);
}

HeadColliderOverlay* HoseStreamController::GetHeadColliderOverlay() {
    // An empty result is not kept: until an overlay turns up, each call searches the world again.
    if (!m_HeadColliderOverlay)
        m_HeadColliderOverlay = Engine::World::Get().FindComponent<HeadColliderOverlay>();
    return m_HeadColliderOverlay.Get();
}

IHoseStreamObserver* HoseStreamController::Observer() {
    return Engine::CachedInParent(m_Observer, GetNode());
}

HoseStreamParticlePool* HoseStreamController::ParticlePool() {
    return Engine::CachedInChildren(m_ParticlePool, GetNode(), true);
}

void HoseStreamController::OnStart() {
    if (HoseStreamParticlePool* pool = ParticlePool())
        pool->GetNode().SetActive(false);
}

void HoseStreamController::OnUpdate() {
    // The nozzle moves before the stream is made, so a new drop starts from this frame's nozzle
    // position.
    if (HoseNozzle* nozzle = Nozzle.Get())
        nozzle->ApplyUpdate();
    UpdateStream(Engine::Time::FrameCount());
}

void HoseStreamController::UpdateStream(int frame) {
    HoseNozzle* nozzle = Nozzle.Get();
    // Keeps the remainder below from dividing by 0; a setting of 0 or less gives a drop on each
    // held frame.
    int every = std::max(FramesBetweenParticles, 1);
    if (nozzle && nozzle->IsGrabbed() && frame % every == 0)
        CreateStreamParticle();
}

HoseStreamParticle* HoseStreamController::CreateStreamParticle() {
    HoseStreamParticlePool* pool = ParticlePool();
    HoseStreamParticle* drop = pool ? pool->Depool() : nullptr;
    if (!drop)
        return nullptr;
    HeadColliderOverlay* head = GetHeadColliderOverlay();
    // Set for each drop taken, since OnDepool does not touch the collider or the actions. With no
    // overlay the drop has nothing to hit and falls to the floor.
    drop->Collider = head ? head->Collider() : nullptr;
    Engine::Ref<HoseStreamController> self(this);  // drops hold a weak handle, never the controller itself
    drop->CollideAction = [self](HoseStreamParticle& particle, Engine::Collider2D& collider) {
        if (HoseStreamController* controller = self.Get())
            controller->OnParticleCollide(particle, collider);
    };
    drop->FloorAction = [self](HoseStreamParticle& particle) {
        if (HoseStreamController* controller = self.Get())
            controller->OnParticleFloor(particle);
    };
    if (HoseNozzle* nozzle = Nozzle.Get())
        drop->SetPosition(nozzle->Bottom());
    return drop;
}

// Runs inside the drop's own update, from DetectCollision. The observer hears of the hit first,
// while the drop is still out of the pool and at the point of impact.
void HoseStreamController::OnParticleCollide(HoseStreamParticle& drop, Engine::Collider2D& collider) {
    if (IHoseStreamObserver* observer = Observer())
        observer->OnStreamCollision(drop, collider);
    // Copied before the drop is repooled, so that the splash and both droplets share the same
    // point.
    Engine::Vector2 point = drop.Position();
    if (HoseSplashController* splash = SplashController.Get())
        splash->CreateParticleNear(point);
    if (HoseSprayController* spray = SprayController.Get()) {
        spray->CreateSplashParticleNear(point);
        spray->CreateSplashParticleNear(point);
    }
    // DetectCollision does not end the drop itself. Left out of the pool, it would report a hit
    // again on each frame it spent inside the collider.
    drop.Repool();
}

void HoseStreamController::OnParticleFloor(HoseStreamParticle& drop) {
    float now = Engine::Time::Now();
    // The limit is shared by all of this controller's drops. With the default 0.5 and a last event
    // at 10.0, a drop at 10.4 is passed over and one at 10.6 goes on to the draw.
    if (!(now - BubbleTimestamp > SecondsBetweenBubbles))
        return;
    BubbleTimestamp = now;  // the waiting starts again whether or not a bubble follows
    if (!(Engine::Random::Value() < BubbleProbability))
        return;
    float sign = KavoUtils::MathUtil::RandomSign();
    // Only x is scattered; the bubble keeps the height at which the drop passed the floor.
    Engine::Vector2 position = drop.Position() + Engine::Vector2(sign * Engine::Random::Value() * BUBBLE_SCATTER, 0);
    TubBubbleController* bubbles = BubbleController.Get();
    // The bubble keeps the drop's sideways speed and takes its fall as a rise: (0.01, -0.3)
    // becomes (0.01, 0.3).
    TubBubble* bubble =
        bubbles ? bubbles->CreateBubble(position, {drop.Velocity.x, std::fabs(drop.Velocity.y)}) : nullptr;
    if (!bubble)
        return;
    // Shortens the lifetime the bubble was created with, so it must follow CreateBubble: 2 becomes
    // 0.6.
    bubble->LifeTime *= BUBBLE_LIFETIME;
    Engine::Vector3 at = bubble->GetNode().Position();
    HoseStreamParticlePool* pool = ParticlePool();
    // The depth comes from the pool's node, or from the bubble itself when there is no pool. Only
    // z changes here.
    float depth = pool ? pool->GetNode().Position().z : at.z;
    bubble->GetNode().SetPosition({at.x, at.y, depth - BUBBLE_DEPTH});
}

}  // namespace Pudlet::Bath
