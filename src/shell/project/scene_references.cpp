#include "shell/project/scene_references.h"

#include "content/resources/scene_map.h"

namespace KavoApp::Project {

KavoNavigation::SceneReference ToNavigation(const KavoCore::Scenes::SceneReference& scene) {
    KavoNavigation::SceneReference reference;
    if (!scene.Guid() || scene.Guid()->empty())
        return reference;
    reference.Guid = *scene.Guid();
    reference.ScenePath = scene.ScenePath().value_or("");
    return reference;
}

}  // namespace KavoApp::Project
