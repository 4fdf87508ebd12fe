#include "content/navigation/empty_transition.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace KavoNavigation {

ENGINE_REGISTER(EmptyTransition, "KavoNavigation.EmptyTransition");

void EmptyTransition::Describe(Engine::Schema<EmptyTransition>& schema) {
    schema.Base<SceneTransition>();
}

EmptyTransition* EmptyTransition::Create() {
    return &Engine::Node::Create("EmptyTransition").AddComponent<EmptyTransition>();
}

void EmptyTransition::OnSceneDidTransitionOut(SceneController* sceneController, SceneTransition*) {
    if (Direction() != Directions::In)
        return;
    GetNode().SetActive(true);
    m_PreviousSceneController = sceneController;
}

void EmptyTransition::OnSceneWillTransitionIn(SceneController* sceneController, SceneTransition*) {
    if (Direction() != Directions::In) {
        GetNode().SetActive(false);
        return;
    }
    if (sceneController)
        sceneController->GetNode().SetActive(true);
    if (SceneController* previous = m_PreviousSceneController.Get())
        previous->GetNode().SetActive(false);
}

}  // namespace KavoNavigation
