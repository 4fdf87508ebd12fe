#pragma once

#include "platform/scene/ref.h"
#include "pudlet/activities/bath/bath_item_observer.h"
#include "pudlet/activities/bath/hose_stream_observer.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
class Camera;
}  // namespace Engine
namespace Pudlet::BabyPuppet {
class BodyPartHandle;
}

namespace Pudlet::Bath {

class BathBehaviourController;
class BathSponge;
class BathToyStash;
class HoseNozzle;
class TubBubbleController;

/// The bath scene's controller: it hears the items and the hose's stream, passes each event to the behaviour
/// driver and the sound controller, lathers the baby where the sponge rubs, rinses it where the stream lands and
/// pushes the head with the stream. It has no per-frame work and keeps no play state of its own.
class BathSceneController final : public Activity::ActivitySceneController,
                                  public IBathItemObserver,
                                  public IHoseStreamObserver {
public:
    static void Describe(Engine::Schema<BathSceneController>& schema);

    static constexpr float FULL_LATHER_SPEED_SQUARED = 0.01f;  // (units per frame)^2 at which rubbing is full
    static constexpr float LATHER_PER_FRAME = 0.1f;            // added per frame at full rubbing
    static constexpr float RINSE_PER_DROP = -0.2f;
    static constexpr float STREAM_PUSH = 0.8f;  // of the finger-pull distance limit

    /// The current scene's controller when it is the bath's, else none.
    static BathSceneController* Current();

    BathBehaviourController* BehaviourController();
    TubBubbleController* BubbleController();
    HoseNozzle* GetHoseNozzle();
    BathSponge* Sponge();
    BathToyStash* ToyStash();
    Engine::Camera* GetCamera();
    BabyPuppet::BodyPartHandle* HeadHandle();
    BabyPuppet::BodyPartHandle* TorsoHandle();

    void LatherUp(BathSponge& sponge);
    void LatherDown(HoseStreamParticle& particle, Engine::Collider2D& headCollider);
    void ApplyStreamCollisionForce(HoseStreamParticle& particle);

    void OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

    void OnGrabItem(BathItem& item) override;
    void OnDragItem(BathItem& item) override;
    void OnReleaseItem(BathItem& item) override;
    void OnItemEnterTub(BathItem& item, Tub& tub) override;
    void OnItemExitTub(BathItem& item, Tub& tub) override;
    void OnDiscardItem(BathItem& item) override;
    void OnStreamCollision(HoseStreamParticle& particle, Engine::Collider2D& collider) override;

private:
    BabyPuppet::BodyPartHandle* PartHandle(Engine::Ref<BabyPuppet::BodyPartHandle>& cache, int key);

    Engine::Ref<BathBehaviourController> m_BehaviourController;
    Engine::Ref<TubBubbleController> m_BubbleController;
    Engine::Ref<HoseNozzle> m_HoseNozzle;
    Engine::Ref<BathSponge> m_Sponge;
    Engine::Ref<BathToyStash> m_ToyStash;
    Engine::Ref<Engine::Camera> m_Camera;
    Engine::Ref<BabyPuppet::BodyPartHandle> m_HeadHandle;
    Engine::Ref<BabyPuppet::BodyPartHandle> m_TorsoHandle;
};

}  // namespace Pudlet::Bath
