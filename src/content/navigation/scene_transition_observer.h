#pragma once

namespace KavoNavigation {

class SceneController;
class SceneTransition;

/// Hears the four steps of a navigation. Out calls name the scene being left and the out-transition; in calls
/// the scene being entered and the in-transition. Either may be none.
class ISceneTransitionObserver {
public:
    virtual ~ISceneTransitionObserver() = default;
    virtual void OnSceneWillTransitionOut(SceneController* sceneController, SceneTransition* transition) {}
    virtual void OnSceneDidTransitionOut(SceneController* sceneController, SceneTransition* transition) {}
    virtual void OnSceneWillTransitionIn(SceneController* sceneController, SceneTransition* transition) {}
    virtual void OnSceneDidTransitionIn(SceneController* sceneController, SceneTransition* transition) {}
};

}  // namespace KavoNavigation
