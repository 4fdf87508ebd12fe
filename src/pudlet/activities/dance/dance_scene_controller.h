#pragma once

#include "platform/routines/routine.h"
#include "platform/scene/ref.h"
#include "pudlet/activities/dance/dance_item_observer.h"
#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
template <class T>
class Schema;
}

namespace Pudlet::Dance {

class DanceMoveController;

/// The dance scene's controller: after the fade-in each stash shows a toy, one after another; each trigger of a
/// toy that sounds a note puffs bubbles and steps the dance, a toy gone from view gives way to its stash's next,
/// and a poke of the baby counts as a silent trigger of the first toy in view.
class DanceSceneController final : public Activity::ActivitySceneController, public IDanceItemObserver {
public:
    static void Describe(Engine::Schema<DanceSceneController>& schema);

    static constexpr float INTRO_DELAY = 0.6f;  // s between two stashes showing their toys
    static constexpr const char* INTRO_ROUTINE = "RunIntro";

    /// The current scene's controller when it is the dance's, else none.
    static DanceSceneController* Current();

    DanceMoveController* GetDanceMoveController();

    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;
    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;
    void OnTriggerItem(DanceItem& item) override;
    void OnDiscardItem(DanceItem& item) override;

    /// One frame, then every stash (switched-off ones too) shows a random toy, delay seconds apart.
    Engine::Routine RunIntro(float delay);

private:
    Engine::Ref<DanceMoveController> m_DanceMoveController;
};

}  // namespace Pudlet::Dance
