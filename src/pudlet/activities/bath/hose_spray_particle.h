#pragma once

#include "pudlet/activities/bath/tub_splash_particle.h"

namespace Pudlet::Bath {

/// A fine droplet of the hose's spray: it starts straight down at its start speed and then falls like a splash
/// drop.
class HoseSprayParticle : public TubSplashParticle {
public:
    static void Describe(Engine::Schema<HoseSprayParticle>& schema);

    float StartSpeed = 0;  // units per frame

    void Init() override;
};

}  // namespace Pudlet::Bath
