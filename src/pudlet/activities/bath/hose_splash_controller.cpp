/*
 * Takes a splash from the pool among its children for each hit and sets it down near the hit
 * point. From there the splash runs its own life, and the controller keeps no list of those it has
 * placed.
 */
#include "pudlet/activities/bath/hose_splash_controller.h"

#include "foundation/math/math_util.h"
#include "platform/device/random.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/particle_pools.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseSplashController, "Pudlet.Bath.HoseSplashController");

void HoseSplashController::Describe(Engine::Schema<HoseSplashController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("SpreadX", &HoseSplashController::SpreadX);
    schema.Field("SpreadY", &HoseSplashController::SpreadY);
}

HoseSplashParticlePool* HoseSplashController::ParticlePool() {
    return Engine::CachedInChildren(m_ParticlePool, GetNode(), true);
}

void HoseSplashController::OnStart() {
    if (HoseSplashParticlePool* pool = ParticlePool())
        pool->GetNode().SetActive(false);
}

// One splash per hit; the scatter is added in CreateParticleNear, so the exact point is passed on.
void HoseSplashController::SplashAt(Engine::Vector2 point) {
    CreateParticleNear(point);
}

void HoseSplashController::CreateParticleNear(Engine::Vector2 point) {
    // The draws come before the pool is asked, so a call makes the same random calls whether or
    // not a splash is to be had.
    float s1 = KavoUtils::MathUtil::RandomSign();
    float u1 = Engine::Random::Value();
    float s2 = KavoUtils::MathUtil::RandomSign();
    float u2 = Engine::Random::Value();
    HoseSplashParticlePool* pool = ParticlePool();
    HoseSplashParticle* splash = pool ? pool->Depool() : nullptr;
    if (!splash)
        return;
    splash->Velocity = Engine::Vector2(0.0f);  // a reused splash starts still
    // Each axis has its own sign and size. With the default spreads, a hit at (1, 2) with draws
    // +0.5 and -0.2 lands at (1.025, 1.99).
    splash->SetPosition(point + Engine::Vector2(s1 * u1 * SpreadX, s2 * u2 * SpreadY));
}

}  // namespace Pudlet::Bath
