#pragma once

#include "content/navigation/scene_controller.h"
#include "content/resources/scene_reference.h"

namespace KavoApp::Project {

/// The scene navigator's form of a stored scene reference: its GUID and the asset path the world loads it by.
KavoNavigation::SceneReference ToNavigation(const KavoCore::Scenes::SceneReference& scene);

}  // namespace KavoApp::Project
