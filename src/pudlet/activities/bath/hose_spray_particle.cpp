/*
 * Gives the droplet its start velocity after the base Init, so that nothing set there can override
 * it; a positive StartSpeed points down.
 */
#include "pudlet/activities/bath/hose_spray_particle.h"

#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseSprayParticle, "Pudlet.Bath.HoseSprayParticle");

void HoseSprayParticle::Describe(Engine::Schema<HoseSprayParticle>& schema) {
    schema.Base<TubSplashParticle>();
    schema.Field("StartSpeed", &HoseSprayParticle::StartSpeed);
}

void HoseSprayParticle::Init() {
    TubSplashParticle::Init();
    Velocity = {0, -StartSpeed};
}

}  // namespace Pudlet::Bath
