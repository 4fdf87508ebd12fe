#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/bath/splash_fan.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class BathItem;
class TubSplashParticlePool;

/// Throws a fan of drops up along an item's bottom when it crosses the water line fast enough. Speeds are in
/// units per frame, the spread in degrees per unit of distance from the item's middle.
class TubSplashController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<TubSplashController>& schema);

    float InputSpeedThreshold = 0.02f;  // least vertical speed that splashes
    float InputSpeedLimit = 0.2f;       // longest velocity taken from the item
    float StrengthX = 1;
    float StrengthY = 1;
    float StrengthDeviation = 0;
    float Spread = 0;
    float Spacing = 0.3f;  // units of the item's width per drop

    TubSplashParticlePool* ParticlePool();

    void SplashItem(BathItem& item);
    void CreateParticle(Engine::Vector2 position, Engine::Vector2 velocity);

    int NumParticlesForItem(BathItem& item);
    static float RandomPositionOffset(BathItem& item);
    /// Degrees about the view axis for a drop that far from the item's middle.
    float EulerForPositionOffset(float offset) const { return -Spread * offset; }
    float RandomVelocityDamping() const;
    Engine::Vector2 ClampedInputVelocity(Engine::Vector2 velocity) const;

private:
    void OnStart() override;
    SplashFan Fan() const;

    Engine::Ref<TubSplashParticlePool> m_ParticlePool;
};

}  // namespace Pudlet::Bath
