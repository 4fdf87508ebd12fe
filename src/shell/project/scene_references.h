#pragma once

#include "content/navigation/scene_controller.h"
#include "content/resources/scene_reference.h"

namespace KavoApp::Project {

/// The scene navigator's form of a stored scene reference.
inline const KavoNavigation::SceneReference& ToNavigation(const KavoCore::Scenes::SceneReference& scene) {
    return scene;
}

}  // namespace KavoApp::Project
