#pragma once

#include <vector>

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dress/dress_item_observer.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
}
namespace KavoUtils {
class DepthGroup;
}

namespace Pudlet::Dress {

class DressBehaviourController;
class DressItemSocket;
class PhotoController;

/// The dress-up scene's controller: shows each stash's first item in turn, decides which socket a released item
/// snaps into (pushing out what was there) and sends the rest falling, and keeps every stash showing its next
/// item. The activity never ends by itself.
class DressSceneController final : public Activity::ActivitySceneController, public IDressItemObserver {
public:
    static void Describe(Engine::Schema<DressSceneController>& schema);

    static constexpr float INTRO_DELAY = 0.4f;  // s between two stashes' first items

    KavoUtils::DepthGroup* DroppedItems() const { return m_DroppedItems.Get(); }
    KavoUtils::DepthGroup* GrabbedItems() const { return m_GrabbedItems.Get(); }
    DressBehaviourController* BehaviourController();
    Dress::PhotoController* GetPhotoController();
    /// Every active socket below, face sockets too, in hierarchy order; gathered on first use.
    const std::vector<Engine::Ref<DressItemSocket>>& Sockets();

    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;
    void OnBodyBehaviourComplete(BabyPuppet::BodyBehaviour& behaviour) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;

    // IDressItemObserver
    void OnGrabItem(DressItem& item) override;
    void OnDragItem(DressItem& item) override;
    void OnReleaseItem(DressItem& item) override;
    void OnDiscardItem(DressItem& item) override;

    /// The nearest socket that takes the item, moving slowly enough, within reach; of two at the same distance
    /// the later one. None when no socket takes it.
    static DressItemSocket* TestItemAgainstSockets(DressItem& item,
                                                   const std::vector<Engine::Ref<DressItemSocket>>& sockets);
    void ApplyItemToSocket(DressItem& item, DressItemSocket& socket);
    /// Shows the stash's next item when this one was its latest.
    void ReplaceItem(DressItem& item);
    void DropItem(DressItem& item);
    Engine::Routine RunIntro(float delay);

protected:
    void OnEnable() override;

private:
    Engine::Ref<KavoUtils::DepthGroup> m_DroppedItems;
    Engine::Ref<KavoUtils::DepthGroup> m_GrabbedItems;
    Engine::Ref<DressBehaviourController> m_BehaviourController;
    Engine::Ref<Dress::PhotoController> m_PhotoController;
    std::vector<Engine::Ref<DressItemSocket>> m_Sockets;
    bool m_SocketsGathered = false;
};

}  // namespace Pudlet::Dress
