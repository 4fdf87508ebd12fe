#pragma once

#include "pudlet/activity/activity_scene_controller.h"

namespace Engine {
class Camera;
}

namespace Pudlet::PuppetSetup {

/// The puppet set-up sandbox: the puppet's target follows the finger and each tap steps its mood, so that every
/// mood's faces and the body's reach and look can be watched.
class PuppetSetupSceneController final : public Activity::ActivitySceneController {
public:
    static void Describe(Engine::Schema<PuppetSetupSceneController>& schema);

    Engine::Ref<Engine::Camera> Camera;
    Engine::Ref<Engine::Node> Target;

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnFaceBehaviourComplete(BabyPuppet::FaceBehaviour& behaviour) override {}
    /// The next mood, round from VeryHigh to VeryLow.
    void CycleMood();

protected:
    void OnWake() override;
};

}  // namespace Pudlet::PuppetSetup
