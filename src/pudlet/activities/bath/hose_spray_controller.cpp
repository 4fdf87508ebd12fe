/*
 * Makes two kinds of droplet from one pool: spray from the nozzle, driven by the frame update, and
 * splash droplets, thrown up on request at a hit point. Spray depends on the trigger value, which
 * lags behind the grip, and on a frame interval; splash droplets depend on neither. When the pool
 * gives no droplet, that one is simply left out.
 */
#include "pudlet/activities/bath/hose_spray_controller.h"

#include <algorithm>

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_math.h"
#include "pudlet/activities/bath/hose_nozzle.h"
#include "pudlet/activities/bath/particle_pools.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseSprayController, "Pudlet.Bath.HoseSprayController");

void HoseSprayController::Describe(Engine::Schema<HoseSprayController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("Nozzle", &HoseSprayController::Nozzle);
    schema.Field("TriggerThreshold", &HoseSprayController::TriggerThreshold);
    schema.Field("FramesBetweenParticles", &HoseSprayController::FramesBetweenParticles);
    schema.Field("SpreadAngle", &HoseSprayController::SpreadAngle);
    schema.Field("SpreadDistance", &HoseSprayController::SpreadDistance);
}

HoseSprayParticlePool* HoseSprayController::ParticlePool() {
    return Engine::CachedInChildren(m_ParticlePool, GetNode(), true);
}

void HoseSprayController::OnStart() {
    TriggerValue = 0;
    if (HoseSprayParticlePool* pool = ParticlePool())
        pool->GetNode().SetActive(false);
}

void HoseSprayController::OnUpdate() {
    int frame = Engine::Time::FrameCount();
    // Comes before Spray, so this frame's grip already counts in the threshold test.
    UpdateTriggerValue();
    Spray(frame);
}

void HoseSprayController::UpdateTriggerValue() {
    HoseNozzle* nozzle = Nozzle.Get();
    float held = nozzle && nozzle->IsGrabbed() ? 1.0f : 0.0f;
    // From 0, a held nozzle gives 0.1, 0.19 and so on, first passing 0.5 on the seventh frame
    // (about 0.52). Let go at 1, it stays above 0.5 for six frames.
    TriggerValue += (held - TriggerValue) * TRIGGER_RESPONSE;
}

bool HoseSprayController::ShouldSpray(int frame) {
    HoseNozzle* nozzle = Nozzle.Get();
    if (!nozzle || !nozzle->IsGrabbed())
        return true;  // runs on every frame while the trigger value sinks
    // The max avoids a remainder by 0, so 0 or less acts like 1. With 3, the held nozzle sprays on
    // frames 0, 3, 6 and so on.
    return frame % std::max(FramesBetweenParticles, 1) == 0;
}

void HoseSprayController::Spray(int frame) {
    if (TriggerValue > TriggerThreshold && ShouldSpray(frame))
        CreateSprayParticle();
}

HoseSprayParticle* HoseSprayController::CreateSprayParticle() {
    float sign = KavoUtils::MathUtil::RandomSign();
    float u = Engine::Random::Value();
    HoseSprayParticlePool* pool = ParticlePool();
    HoseSprayParticle* droplet = pool ? pool->Depool() : nullptr;
    if (!droplet)
        return nullptr;
    // The same draw sets both the tilt here and the sideways offset below, so droplets farther
    // from the middle are tilted more. With the defaults, +0.5 gives 5 degrees and 0.025 units.
    droplet->Velocity = RotateDegrees(droplet->Velocity, sign * u * SpreadAngle);
    HoseNozzle* nozzle = Nozzle.Get();
    // Without a nozzle the droplet starts from where it already lies.
    Engine::Vector2 bottom = nozzle ? nozzle->Bottom() : droplet->Position();
    // Adding the velocity starts the droplet one frame's travel out from the nozzle.
    droplet->SetPosition(bottom + Engine::Vector2(sign * u * SpreadDistance, 0) + droplet->Velocity);
    return droplet;
}

void HoseSprayController::SplashAt(Engine::Vector2 point) {
    CreateSplashParticleNear(point);
    CreateSplashParticleNear(point);
}

void HoseSprayController::CreateSplashParticleNear(Engine::Vector2 point) {
    // Speeds run from 0.015 to 0.03 units per frame.
    float speed = Engine::Random::Range(0.5f, 1.0f) * SPLASH_SPEED;
    float sign = KavoUtils::MathUtil::RandomSign();
    float u = Engine::Random::Value();
    Engine::Vector2 direction = RotateDegrees({0, 1}, sign * SPLASH_SPREAD_ANGLE * u);
    HoseSprayParticlePool* pool = ParticlePool();
    HoseSprayParticle* droplet = pool ? pool->Depool() : nullptr;
    if (!droplet)
        return;
    droplet->SetPosition(point);
    // Replaces whatever velocity the droplet came with, unlike the spray, which turns it.
    droplet->Velocity = direction * speed;
}

}  // namespace Pudlet::Bath
