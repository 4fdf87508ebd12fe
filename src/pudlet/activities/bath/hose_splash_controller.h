#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Bath {

class HoseSplashParticlePool;

/// Puts a splash where the hose's stream hits, scattered a little; the splash grows and shrinks away by itself.
class HoseSplashController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HoseSplashController>& schema);

    float SpreadX = 0.05f;  // units either side
    float SpreadY = 0.05f;

    HoseSplashParticlePool* ParticlePool();

    void SplashAt(Engine::Vector2 point);
    void CreateParticleNear(Engine::Vector2 point);

private:
    void OnStart() override;

    Engine::Ref<HoseSplashParticlePool> m_ParticlePool;
};

}  // namespace Pudlet::Bath
