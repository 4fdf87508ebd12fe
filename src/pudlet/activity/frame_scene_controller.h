#pragma once

#include "pudlet/activity/activity_scene_controller.h"

namespace Pudlet::Activity {

/// The controller of an activity scene that holds only the frame: the chosen baby to pull and to poke, and the
/// way home. A poke plays the baby's "OnPoke" face; once that has played in, the face goes back to resting.
class FrameSceneController final : public ActivitySceneController {
public:
    static void Describe(Engine::Schema<FrameSceneController>& schema);

    void OnPokePuppet(BabyPuppet::Puppet& puppet) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override;
};

}  // namespace Pudlet::Activity
