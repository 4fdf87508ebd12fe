/*
 * Reports how far the navigator's target scene has loaded and ends the indicator's life: the
 * navigator calls OnSceneDidTransitionIn after the in-transition, and that destroys the whole
 * node. The empty variant inherits both, so a navigation can run the same steps with nothing to
 * show.
 */
#include "content/navigation/loading_indicator.h"

#include "content/navigation/scene_navigator.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoNavigation {

ENGINE_REGISTER(LoadingIndicator, "KavoNavigation.LoadingIndicator");
ENGINE_REGISTER(EmptyLoadProgressIndicator, "KavoNavigation.EmptyLoadProgressIndicator");

void LoadingIndicator::Describe(Engine::Schema<LoadingIndicator>&) {}

void EmptyLoadProgressIndicator::Describe(Engine::Schema<EmptyLoadProgressIndicator>& schema) {
    schema.Base<LoadingIndicator>();
}

float LoadingIndicator::LoadProgress() const {
    // While the app quits there may be no navigator to ask, which reads as 0.
    SceneNavigator* navigator = SceneNavigator::Instance();
    return navigator ? navigator->TargetSceneLoadProgress() : 0.0f;
}

void LoadingIndicator::OnSceneDidTransitionIn(SceneController*, SceneTransition*) {
    Engine::Node::Destroy(GetNode());
}

EmptyLoadProgressIndicator* EmptyLoadProgressIndicator::Create() {
    return &Engine::Node::Create("EmptyLoadProgressIndicator").AddComponent<EmptyLoadProgressIndicator>();
}

}  // namespace KavoNavigation
