#include "shell/project/scene_references.h"

#include "content/resources/scene_map.h"

namespace KavoApp::Project {

KavoNavigation::SceneReference ToNavigation(const KavoCore::Scenes::SceneReference& scene) {
    KavoNavigation::SceneReference reference;
    if (!scene.Guid() || scene.Guid()->empty())
        return reference;
    reference.Guid = *scene.Guid();
    // The full asset path: the world finds a packed scene by it exactly, built in or in a bundle.
    reference.ScenePath = scene.AssetPath().value_or("");
    return reference;
}

}  // namespace KavoApp::Project
