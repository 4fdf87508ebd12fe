#pragma once

#include "content/navigation/scene_controller.h"
#include "platform/scene/schema.h"

namespace Pudlet::PuppetWorld {

/// The puppet world's scene controller; it adds nothing to the base.
class PuppetWorldSceneController final : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<PuppetWorldSceneController>& schema);
};

}  // namespace Pudlet::PuppetWorld
