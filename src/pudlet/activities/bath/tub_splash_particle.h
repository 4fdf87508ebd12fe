#pragma once

#include "foundation/pools/component_pool.h"
#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

/// A pooled water drop thrown up from the tub: it wobbles, falls under its own per-frame gravity and goes back to
/// its pool below its floor line. Speeds are in units per frame, periods in seconds.
class TubSplashParticle : public Engine::Component, public KavoUtils::IComponentPoolElement {
public:
    static void Describe(Engine::Schema<TubSplashParticle>& schema);

    // Template settings.
    float Gravity = 0;                // units per frame added downward each frame
    float Scale = 0.1f;               // mean size, units
    float ScaleDeviation = 0;         // relative spread of the size
    float SquishAmount = 0;           // amplitude of the wobble
    float SquishPeriod = 1;           // seconds
    float SquishPeriodDeviation = 0;  // relative spread of the period
    float Floor = -10;                // world y

    // Run-time state.
    Engine::Vector2 Velocity{0.0f};
    float BaseScale = 0;
    float ElapsedTime = 0;  // seconds since hand-out
    float SquishFactor = 1;
    float SquishPhase = 0;  // cycles
    float SquishDuration = 1;
    Engine::Ref<KavoUtils::IComponentPool> Pool;

    virtual Engine::Node& Transform() const { return GetNode(); }
    Engine::Vector2 Position() const;
    /// Keeps the drop's depth.
    void SetPosition(Engine::Vector2 position);

    void OnDepool(KavoUtils::IComponentPool* pool) override;
    void OnRepool(KavoUtils::IComponentPool* pool) override;
    /// Back to the pool that gave it out; nothing when it came from none.
    void Repool();

    virtual void Init();
    virtual void UpdateScale();
    virtual void UpdatePosition();
    virtual void UpdateRepool();

    float RandomBaseScale() const;
    float RandomSquishDuration() const;
    static float RandomSquishPhase();
    void UpdateSquishFactor();
    void ApplyScale();
    void ApplyGravity();
    void ApplyVelocity();

protected:
    void OnUpdate() override;
};

}  // namespace Pudlet::Bath
