/*
 * Registers the bath's five pool types under their scene names and passes each type's schema
 * straight to the shared DescribeFields helper. The pools differ in element type alone: none
 * describes a field of its own here, so what can be set on one can be set on them all.
 */
#include "pudlet/activities/bath/particle_pools.h"

#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubSplashParticlePool, "Pudlet.Bath.TubSplashParticlePool");
ENGINE_REGISTER(TubBubblePool, "Pudlet.Bath.TubBubblePool");
ENGINE_REGISTER(HoseStreamParticlePool, "Pudlet.Bath.HoseStreamParticlePool");
ENGINE_REGISTER(HoseSprayParticlePool, "Pudlet.Bath.HoseSprayParticlePool");
ENGINE_REGISTER(HoseSplashParticlePool, "Pudlet.Bath.HoseSplashParticlePool");

void TubSplashParticlePool::Describe(Engine::Schema<TubSplashParticlePool>& schema) {
    DescribeFields(schema);
}

void TubBubblePool::Describe(Engine::Schema<TubBubblePool>& schema) {
    DescribeFields(schema);
}

void HoseStreamParticlePool::Describe(Engine::Schema<HoseStreamParticlePool>& schema) {
    DescribeFields(schema);
}

void HoseSprayParticlePool::Describe(Engine::Schema<HoseSprayParticlePool>& schema) {
    DescribeFields(schema);
}

void HoseSplashParticlePool::Describe(Engine::Schema<HoseSplashParticlePool>& schema) {
    DescribeFields(schema);
}

}  // namespace Pudlet::Bath
