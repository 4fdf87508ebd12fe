/*
 * Registers the scene controller by name and gives it a schema made up of the base controller's
 * alone.
 */
#include "pudlet/puppet/sandbox/puppet_world_scene_controller.h"

#include "platform/scene/node.h"

namespace Pudlet::PuppetWorld {

ENGINE_REGISTER(PuppetWorldSceneController, "Pudlet.PuppetWorld.PuppetWorldSceneController");

void PuppetWorldSceneController::Describe(Engine::Schema<PuppetWorldSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

}  // namespace Pudlet::PuppetWorld
