#pragma once

#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_transition.h"
#include "platform/scene/ref.h"

namespace KavoNavigation {

/// The transition used when a caller gives none: it swaps the two scenes in one frame.
class EmptyTransition final : public SceneTransition {
public:
    static void Describe(Engine::Schema<EmptyTransition>& schema);
    /// A new node "EmptyTransition" carrying one.
    static EmptyTransition* Create();

    SceneController* PreviousSceneController() const { return m_PreviousSceneController.Get(); }
    void SetPreviousSceneController(SceneController* controller) { m_PreviousSceneController = controller; }

    void OnSceneDidTransitionOut(SceneController* sceneController, SceneTransition* transition) override;
    void OnSceneWillTransitionIn(SceneController* sceneController, SceneTransition* transition) override;

private:
    Engine::Ref<SceneController> m_PreviousSceneController;
};

}  // namespace KavoNavigation
