/*
 * Hands each waking controller to the navigator, which gives it its scene reference and either
 * hides it or makes it current.
 */
#include "content/navigation/scene_controller.h"

#include "content/navigation/scene_navigator.h"
#include "platform/scene/schema.h"

namespace KavoNavigation {

ENGINE_REGISTER(SceneController, "KavoNavigation.SceneController");

void SceneController::Describe(Engine::Schema<SceneController>&) {}

void SceneController::OnWake() {
    RegisterWithSceneNavigator();
}

void SceneController::RegisterWithSceneNavigator() {
    // Without a navigator, as during quitting, the controller stays unregistered.
    if (SceneNavigator* navigator = SceneNavigator::Instance())
        navigator->RegisterSceneController(*this);
}

}  // namespace KavoNavigation
