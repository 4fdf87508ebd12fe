#pragma once

#include "foundation/pools/component_pool.h"
#include "pudlet/activities/bath/hose_splash_particle.h"
#include "pudlet/activities/bath/hose_spray_particle.h"
#include "pudlet/activities/bath/hose_stream_particle.h"
#include "pudlet/activities/bath/tub_bubble.h"
#include "pudlet/activities/bath/tub_splash_particle.h"

namespace Pudlet::Bath {

// The bath's five particle pools: plain component pools, one named type each so that a spawner finds its own
// pool among its children. The spawners switch the pools' objects off, so that waiting elements stay inert.

class TubSplashParticlePool final : public KavoUtils::AbstractComponentPool<TubSplashParticle> {
public:
    static void Describe(Engine::Schema<TubSplashParticlePool>& schema);
};

class TubBubblePool final : public KavoUtils::AbstractComponentPool<TubBubble> {
public:
    static void Describe(Engine::Schema<TubBubblePool>& schema);
};

class HoseStreamParticlePool final : public KavoUtils::AbstractComponentPool<HoseStreamParticle> {
public:
    static void Describe(Engine::Schema<HoseStreamParticlePool>& schema);
};

class HoseSprayParticlePool final : public KavoUtils::AbstractComponentPool<HoseSprayParticle> {
public:
    static void Describe(Engine::Schema<HoseSprayParticlePool>& schema);
};

class HoseSplashParticlePool final : public KavoUtils::AbstractComponentPool<HoseSplashParticle> {
public:
    static void Describe(Engine::Schema<HoseSplashParticlePool>& schema);
};

}  // namespace Pudlet::Bath
