#pragma once

#include "pudlet/activities/bath/tub_splash_particle.h"

namespace Pudlet::Bath {

/// The splash where the hose's stream hits the head: it grows to its drawn size, shrinks to nothing and goes back
/// to its pool. It has no floor line.
class HoseSplashParticle : public TubSplashParticle {
public:
    static void Describe(Engine::Schema<HoseSplashParticle>& schema);

    static constexpr float ScaleResponse = 0.2f;   // of the gap closed per frame
    static constexpr float ScaleTolerance = 0.1f;  // a gap under this counts as reached

    float TargetScale = 0;
    bool ShouldRepool = false;

    void Init() override;
    void UpdateScale() override;
    void UpdateRepool() override;
};

}  // namespace Pudlet::Bath
