#pragma once

#include <string>

#include "content/resources/scene_reference.h"

namespace Engine {
class Node;
}

namespace Pudlet::Activity {

/// The hub world scene's GUID.
constexpr const char* HUB_WORLD_SCENE_GUID = "f74024e455ba4e8caa1a4d85764bef45";

KavoCore::Scenes::SceneReference HubWorldScene();

/// A persistent clone of the object template with this GUID, named `name`; none, with the reason logged, when the
/// template cannot be loaded.
Engine::Node* ClonePersistentTemplate(const std::string& guid, const std::string& name);

/// The way back from an activity to the hub: two fades and the loading spinner, unloading the activity and
/// unused assets. Does nothing, and makes nothing, while the navigator cannot go there.
void NavigateToWorld();

}  // namespace Pudlet::Activity
