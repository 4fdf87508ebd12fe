#pragma once

#include "pudlet/activities/bath/tub_splash_particle.h"

namespace Pudlet::Bath {

/// A pooled soap bubble: it grows in, rises against the water's resistance while it wobbles, and once its
/// lifetime is over shrinks away and goes back to its pool.
class TubBubble : public TubSplashParticle {
public:
    static void Describe(Engine::Schema<TubBubble>& schema);

    /// Fraction of the gap to the target size closed per frame.
    static constexpr float ScaleResponse = 0.2f;
    /// Below this size an expired bubble is gone.
    static constexpr float VANISHED_SCALE = 0.01f;

    // Template settings.
    float Lift = 0;               // units per frame added upward each frame
    float LiftDeviation = 0;      // relative spread of the lift
    float Resistance = 0;         // fraction of the velocity lost per frame
    float Duration = 1;           // seconds
    float DurationDeviation = 0;  // relative spread of the lifetime

    // Run-time state; callers of the bubble controller may scale the drawn values.
    float TargetScale = 0;
    float LifeTime = 0;  // seconds
    float LiftStrength = 0;
    float StartTime = 0;  // game time of the hand-out

    void Init() override;
    void UpdateScale() override;
    void UpdatePosition() override;
    void UpdateRepool() override;

    void UpdateBaseScale();
    void ApplyLift();
    void ApplyResistance();
    bool IsExpired() const;
};

}  // namespace Pudlet::Bath
