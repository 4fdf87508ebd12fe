#include "pudlet/activity/frame_scene_controller.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/face/face_behaviour.h"
#include "pudlet/puppet/puppet.h"
#include "pudlet/puppet/puppet_behaviour_controller.h"

namespace Pudlet::Activity {

ENGINE_REGISTER(FrameSceneController, "Pudlet.Activity.FrameSceneController");

constexpr const char* POKE = "OnPoke";

void FrameSceneController::Describe(Engine::Schema<FrameSceneController>& schema) {
    schema.Base<ActivitySceneController>();
}

// Naming the active face again restarts it, so every poke answers; the face animator plays the old face out
// before the new one comes in.
void FrameSceneController::OnPokePuppet(BabyPuppet::Puppet& puppet) {
    ActivitySceneController::OnPokePuppet(puppet);
    puppet.SetFaceBehaviour(POKE);
}

// The poked face does not end by itself: without this it would hold its last frame until the next poke. The
// resting face is set at once rather than at the next puppet update, so that a poke in the very next frame
// finds a face other than the poked one and plays it again.
void FrameSceneController::OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) {
    ActivitySceneController::OnFaceBehaviourComplete(behaviour);
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (behaviour.GetNode().Name() != POKE || !puppet || puppet->FaceBehaviour() != &behaviour)
        return;
    BabyPuppet::FaceBehaviourController* faces = puppet->GetFaceBehaviourController();
    if (!faces)
        return;
    faces->EnableFirstBehaviour();
    if (auto* resting = dynamic_cast<BabyPuppet::FaceBehaviour*>(faces->ActiveBehaviour()))
        resting->ApplyFaceExpression();
}

}  // namespace Pudlet::Activity
