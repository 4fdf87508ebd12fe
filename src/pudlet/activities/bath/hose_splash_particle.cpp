/*
 * Runs a splash's life by its scale: UpdateScale chases a target, turns it to 0 once reached, and
 * then raises a flag that UpdateRepool acts on.
 */
#include "pudlet/activities/bath/hose_splash_particle.h"

#include <cmath>

#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(HoseSplashParticle, "Pudlet.Bath.HoseSplashParticle");

void HoseSplashParticle::Describe(Engine::Schema<HoseSplashParticle>& schema) {
    schema.Base<TubSplashParticle>();
}

void HoseSplashParticle::Init() {
    TubSplashParticle::Init();
    // The scale left after the base Init becomes the goal, so it must be saved before BaseScale is
    // zeroed.
    TargetScale = BaseScale;
    ShouldRepool = false;
    BaseScale = 0;
    ApplyScale();
}

void HoseSplashParticle::UpdateScale() {
    // From 0 toward 1 the gap is about 0.086 after 11 steps, so the 12th call turns to shrinking.
    if (std::fabs(TargetScale - BaseScale) < ScaleTolerance) {
        if (TargetScale != 0)
            TargetScale = 0;  // grown: now shrink
        else
            ShouldRepool = true;
    }
    BaseScale += (TargetScale - BaseScale) * ScaleResponse;
    TubSplashParticle::UpdateScale();
}

void HoseSplashParticle::UpdateRepool() {
    if (ShouldRepool)
        Repool();
}

}  // namespace Pudlet::Bath
