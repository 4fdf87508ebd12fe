#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class HoseNozzle;
class HoseSprayParticle;
class HoseSprayParticlePool;

/// The fine spray from the nozzle while its trigger value is up, and the droplets thrown up where the stream
/// hits. The trigger value eases toward 1 while the nozzle is held and back to 0 after, so the spray runs on a
/// little after release.
class HoseSprayController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HoseSprayController>& schema);

    static constexpr float TRIGGER_RESPONSE = 0.1f;      // of the gap closed per frame
    static constexpr float SPLASH_SPEED = 0.03f;         // units per frame, at most
    static constexpr float SPLASH_SPREAD_ANGLE = 45.0f;  // degrees either side of up

    Engine::Ref<HoseNozzle> Nozzle;
    float TriggerThreshold = 0.5f;
    int FramesBetweenParticles = 1;  // at least 1
    float SpreadAngle = 10;          // degrees
    float SpreadDistance = 0.05f;    // units
    float TriggerValue = 0;

    HoseSprayParticlePool* ParticlePool();

    void UpdateTriggerValue();
    bool ShouldSpray(int frame);
    void Spray(int frame);
    HoseSprayParticle* CreateSprayParticle();
    /// Two spray droplets near a point.
    void SplashAt(Engine::Vector2 point);
    void CreateSplashParticleNear(Engine::Vector2 point);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<HoseSprayParticlePool> m_ParticlePool;
};

}  // namespace Pudlet::Bath
