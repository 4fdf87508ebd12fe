#include "pudlet/activity/world_navigation.h"

#include "content/navigation/fade_transition.h"
#include "content/navigation/loading_spinner.h"
#include "content/navigation/scene_navigator.h"

namespace Pudlet::Activity {

KavoSeams::SceneReference NavigationScene(const KavoCore::Scenes::SceneReference& scene) {
    std::optional<std::string> path = scene.ScenePath();
    if (!path)
        return {scene.Guid().value_or(""), ""};
    return KavoSeams::ResourceSeam::Get().FindScene(*path);
}

KavoSeams::SceneReference HubWorldScene() {
    return NavigationScene(KavoCore::Scenes::SceneReference(std::string(HUB_WORLD_SCENE_GUID)));
}

void NavigateToWorld() {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    KavoSeams::SceneReference hub = HubWorldScene();
    if (!navigator || !navigator->CanNavigateToScene(hub))
        return;
    KavoNavigation::FadeTransition* out = KavoNavigation::FadeTransition::Create();
    KavoNavigation::FadeTransition* in = KavoNavigation::FadeTransition::Create();
    KavoApp::LoadingSpinner* spinner = KavoApp::LoadingSpinner::Create();
    navigator->NavigateToScene(hub, out, in, spinner, true, true);
}

}  // namespace Pudlet::Activity
