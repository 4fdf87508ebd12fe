/*
 * Leads back to the hub scene and makes objects that outlive a scene change. NavigateToWorld asks
 * the navigator for permission first and builds its transitions only after a yes.
 * ClonePersistentTemplate stands apart from it: it loads a template by GUID, clones its root and
 * hands back the clone.
 */
#include "pudlet/activity/world_navigation.h"

#include "content/navigation/fade_transition.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/resource_reference.h"
#include "content/resources/resource_reference_loader.h"
#include "platform/assets/template.h"
#include "platform/core/log.h"
#include "platform/scene/node.h"
#include "shell/loading_spinner.h"

namespace Pudlet::Activity {

KavoCore::Scenes::SceneReference HubWorldScene() {
    return KavoCore::Scenes::SceneReference(std::string(HUB_WORLD_SCENE_GUID));
}

Engine::Node* ClonePersistentTemplate(const std::string& guid, const std::string& name) {
    KavoCore::Resources::ResourceReference reference{guid};
    auto request = KavoCore::Resources::ResourceReferenceLoader::Load<Engine::Template>(&reference);
    // Two cases end in null: the request reports an error, or it reports none but yields no
    // template. In the second case the logged reason is empty.
    auto loaded = request->Error().empty() ? request->As<Engine::Template>() : nullptr;
    if (!loaded) {
        Engine::Log::Error("The object template {0} named \"{1}\" could not be loaded: {2}", guid, name,
                           request->Error());
        return nullptr;
    }
    // Each call makes another clone; no earlier one of the same name is looked up, so a caller
    // wanting one object must call once.
    Engine::Node& node = Engine::Node::Clone(loaded->Root());
    node.SetName(name);
    node.MakePersistent();
    return &node;
}

void NavigateToWorld() {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    KavoCore::Scenes::SceneReference hub = HubWorldScene();
    if (!navigator || !navigator->CanNavigateToScene(hub))
        return;
    KavoNavigation::FadeTransition* out = KavoNavigation::FadeTransition::Create();
    KavoNavigation::FadeTransition* in = KavoNavigation::FadeTransition::Create();
    KavoApp::LoadingSpinner* spinner = KavoApp::LoadingSpinner::Create();
    navigator->NavigateToScene(hub, out, in, spinner, true, true);
}

}  // namespace Pudlet::Activity
