/*
 * Lets a finger steer the puppet's target and a tap change its mood. OnWake hands the target node
 * to the puppet once; afterwards dragging moves that same node, with no further call to the
 * puppet.
 */
#include "pudlet/puppet/sandbox/puppet_setup_scene_controller.h"

#include "foundation/touch/touch.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::PuppetSetup {

ENGINE_REGISTER(PuppetSetupSceneController, "Pudlet.PuppetSetup.PuppetSetupSceneController");

void PuppetSetupSceneController::Describe(Engine::Schema<PuppetSetupSceneController>& schema) {
    schema.Base<Activity::ActivitySceneController>();
    schema.Field("Camera", &PuppetSetupSceneController::Camera);
    schema.Field("Target", &PuppetSetupSceneController::Target);
}

void PuppetSetupSceneController::OnWake() {
    ActivitySceneController::OnWake();
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->SetTarget(Target.Get());
}

bool PuppetSetupSceneController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    return true;
}

// Runs on movement alone, so a touch that never moves leaves the target where it is. The target
// keeps its own z and only slides across its plane.
void PuppetSetupSceneController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Engine::Camera* camera = Camera.Get();
    Engine::Node* target = Target.Get();
    if (!camera || !target)
        return;
    Engine::Vector3 world = camera->ScreenToWorldPoint({touch->Position(), 0.0f});
    target->SetPosition({world.x, world.y, target->Position().z});
}

void PuppetSetupSceneController::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch->IsTap())
        CycleMood();
}

// The remainder takes the last mood back to value 0; this needs the MoodKey values to run from 0
// to MoodCount - 1 without gaps.
void PuppetSetupSceneController::CycleMood() {
    if (BabyPuppet::Puppet* puppet = GetPuppet())
        puppet->Mood =
            static_cast<BabyPuppet::MoodKey>((static_cast<int>(puppet->Mood) + 1) % BabyPuppet::Puppet::MoodCount);
}

}  // namespace Pudlet::PuppetSetup
