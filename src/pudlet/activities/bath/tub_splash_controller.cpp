/*
 * Throws drops from a child pool when an item crosses the water with enough vertical speed.
 * SplashItem tests the item's raw velocity, shortens it to the limit, and lets SplashFan work out
 * each drop's start, which comes back through CreateParticle. A drop the pool can't supply is left
 * out.
 */
#include "pudlet/activities/bath/tub_splash_controller.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/activities/bath/bath_item.h"
#include "pudlet/activities/bath/particle_pools.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubSplashController, "Pudlet.Bath.TubSplashController");

void TubSplashController::Describe(Engine::Schema<TubSplashController>& schema) {
    schema.Base<Engine::Component>();
    schema.Field("InputSpeedThreshold", &TubSplashController::InputSpeedThreshold);
    schema.Field("InputSpeedLimit", &TubSplashController::InputSpeedLimit);
    schema.Field("StrengthX", &TubSplashController::StrengthX);
    schema.Field("StrengthY", &TubSplashController::StrengthY);
    schema.Field("StrengthDeviation", &TubSplashController::StrengthDeviation);
    schema.Field("Spread", &TubSplashController::Spread);
    schema.Field("Spacing", &TubSplashController::Spacing);
}

TubSplashParticlePool* TubSplashController::ParticlePool() {
    return Engine::CachedInChildren(m_ParticlePool, GetNode(), true);
}

void TubSplashController::OnStart() {
    // Switches off the pool's own node, not this controller's, so splashes can still be asked for.
    if (TubSplashParticlePool* pool = ParticlePool())
        pool->GetNode().SetActive(false);
}

SplashFan TubSplashController::Fan() const {
    // Matched by position to SplashFan's members, so a reordering there must be repeated here.
    return {StrengthX, StrengthY, StrengthDeviation, Spread, Spacing};
}

int TubSplashController::NumParticlesForItem(BathItem& item) {
    return Fan().CountFor(item);
}

float TubSplashController::RandomPositionOffset(BathItem& item) {
    return SplashFan::RandomPositionOffset(item);
}

float TubSplashController::RandomVelocityDamping() const {
    return Fan().RandomVelocityDamping();
}

Engine::Vector2 TubSplashController::ClampedInputVelocity(Engine::Vector2 velocity) const {
    float length = glm::length(velocity);
    // Scales both components alike, keeping the direction: at a limit of 0.2, (0.3, 0.4) has
    // length 0.5 and becomes (0.12, 0.16). The test for a positive length keeps a negative limit
    // from dividing by zero.
    return length > InputSpeedLimit && length > 0 ? velocity * (InputSpeedLimit / length) : velocity;
}

void TubSplashController::SplashItem(BathItem& item) {
    // Only the vertical part counts, so an item sliding fast along the surface makes no splash. A
    // speed equal to the threshold does.
    if (std::fabs(item.Velocity.y) < InputSpeedThreshold)
        return;
    // The limit applies before the fan's strengths, so strengths above 1 can still throw drops
    // faster than it.
    Fan().Throw(item, ClampedInputVelocity(item.Velocity),
                [this](Engine::Vector2 position, Engine::Vector2 velocity) { CreateParticle(position, velocity); });
}

void TubSplashController::CreateParticle(Engine::Vector2 position, Engine::Vector2 velocity) {
    TubSplashParticlePool* pool = ParticlePool();
    TubSplashParticle* drop = pool ? pool->Depool() : nullptr;
    if (!drop)
        return;
    // Has to follow the hand-out: the drop's Init leaves both values alone, and its velocity would
    // be that of its last use.
    drop->SetPosition(position);
    drop->Velocity = velocity;
}

}  // namespace Pudlet::Bath
