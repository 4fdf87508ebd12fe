/*
 * Returns a stored scene reference unchanged as the navigator's form.
 */
#include "shell/project/scene_references.h"

namespace KavoApp::Project {

KavoNavigation::SceneReference ToNavigation(const KavoCore::Scenes::SceneReference& scene) {
    return scene;
}

}  // namespace KavoApp::Project
