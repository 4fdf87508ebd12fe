#pragma once

#include "content/resources/scene_reference.h"
#include "content/seams/resource_seam.h"

namespace Pudlet::Activity {

/// The hub world scene's GUID.
constexpr const char* HUB_WORLD_SCENE_GUID = "f74024e455ba4e8caa1a4d85764bef45";

/// The navigator's form of a scene named in scene data.
KavoSeams::SceneReference NavigationScene(const KavoCore::Scenes::SceneReference& scene);
KavoSeams::SceneReference HubWorldScene();

/// The way back from an activity to the hub: two fades and the loading spinner, unloading the activity and
/// unused assets. Does nothing, and makes nothing, while the navigator cannot go there.
void NavigateToWorld();

}  // namespace Pudlet::Activity
