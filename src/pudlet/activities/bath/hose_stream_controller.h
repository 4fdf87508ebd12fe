#pragma once

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
class Collider2D;
}  // namespace Engine

namespace Pudlet::Bath {

class HeadColliderOverlay;
class HoseNozzle;
class HoseSplashController;
class HoseSprayController;
class HoseStreamParticle;
class HoseStreamParticlePool;
class IHoseStreamObserver;
class TubBubbleController;

/// Runs the hose once a frame: the nozzle's step, then the stream of drops that falls from it while it is held.
/// A drop on the head is reported to the stream observer and splashes; one at the floor line may leave a bubble.
class HoseStreamController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<HoseStreamController>& schema);

    static constexpr float BUBBLE_SCATTER = 0.2f;   // units either side of a floor drop
    static constexpr float BUBBLE_LIFETIME = 0.3f;  // of a floor bubble's drawn lifetime
    static constexpr float BUBBLE_DEPTH = 0.01f;    // in front of the drops

    Engine::Ref<HoseNozzle> Nozzle;
    Engine::Ref<HoseSplashController> SplashController;
    Engine::Ref<HoseSprayController> SprayController;
    Engine::Ref<TubBubbleController> BubbleController;
    int FramesBetweenParticles = 1;  // at least 1
    float SecondsBetweenBubbles = 0.5f;
    float BubbleProbability = 0.5f;
    float BubbleTimestamp = 0;  // game time of the last floor event allowed a bubble

    HeadColliderOverlay* GetHeadColliderOverlay();
    IHoseStreamObserver* Observer();
    HoseStreamParticlePool* ParticlePool();

    void UpdateStream(int frame);
    HoseStreamParticle* CreateStreamParticle();
    void OnParticleCollide(HoseStreamParticle& drop, Engine::Collider2D& collider);
    void OnParticleFloor(HoseStreamParticle& drop);

private:
    void OnStart() override;
    void OnUpdate() override;

    Engine::Ref<HeadColliderOverlay> m_HeadColliderOverlay;
    Engine::Ref<IHoseStreamObserver> m_Observer;
    Engine::Ref<HoseStreamParticlePool> m_ParticlePool;
};

}  // namespace Pudlet::Bath
