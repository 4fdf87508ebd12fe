#pragma once

#include <memory>

#include "content/navigation/scene_controller.h"
#include "foundation/touch/touch_observers.h"
#include "platform/scene/ref.h"
#include "pudlet/puppet/puppet_observers.h"
#include "pudlet/puppet/puppet_types.h"

namespace Engine {
template <class T>
class Schema;
}
namespace Pudlet::BabyPuppet {
class Puppet;
}

namespace Pudlet::Activity {

/// The base of every activity scene's root controller: it finds the scene's puppet for the active baby, shows
/// only the active baby's objects, listens to touches and to the puppet, and gives the way back to the hub.
class ActivitySceneController : public KavoNavigation::SceneController,
                                public KavoTouch::ISingleTouchObserver,
                                public BabyPuppet::IPuppetObserver {
public:
    static void Describe(Engine::Schema<ActivitySceneController>& schema);

    /// The navigator's current controller when it is an activity's, else none.
    static ActivitySceneController* Current();
    /// An editor aid: the object is an activity controller that does not take touches.
    static bool IsNotTouchEnabled(const Engine::Object& object);

    BabyPuppet::BabyName ActiveBabyForTesting() const { return m_ActiveBabyForTesting; }
    bool IsTouchEnabled() const { return m_IsTouchEnabled; }
    int TouchPriority() const { return m_TouchPriority; }
    /// The scene's puppet: the first active one below the controller once the active baby is applied.
    BabyPuppet::Puppet* GetPuppet();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;
    /// After the scene has faded in, the scene's home button takes it back to the hub.
    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void ApplyActiveBaby();
    void ApplyActiveBabyForTesting();
    virtual void InitFramesPerSecond() {}

private:
    BabyPuppet::BabyName m_ActiveBabyForTesting = BabyPuppet::BabyName::Wubbin;
    bool m_IsTouchEnabled = false;
    int m_TouchPriority = 0;
    Engine::Ref<BabyPuppet::Puppet> m_Puppet;
};

}  // namespace Pudlet::Activity
