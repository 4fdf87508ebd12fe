#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "content/navigation/loading_indicator.h"
#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_transition.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {
class SceneLoad;
}

namespace KavoNavigation {

/// A scene whose play can be paused from outside.
class IPausableSceneController {
public:
    virtual ~IPausableSceneController() = default;
    virtual bool IsPaused() const = 0;
    virtual void SetIsPaused(bool paused) = 0;
};

/// The only way the app changes scenes: it loads scenes one at a time, keeps the controller of every loaded
/// scene, and runs one navigation at a time (cover, wait, swap, unload, show, uncover), telling the
/// transitions, the indicator, the controllers and its subscribers of every step in a fixed order.
class SceneNavigator final : public Engine::Component {
public:
    enum class States { Ready = 0, Busy = 1 };

    static void Describe(Engine::Schema<SceneNavigator>& schema);
    /// Created on first use and kept for the run; none once the app has begun to quit before there was one.
    static SceneNavigator* Instance();

    Engine::Event<SceneController*> OnWillNavigateToScene;
    Engine::Event<SceneController*> OnDidNavigateToScene;
    Engine::Event<SceneController*, SceneTransition*> OnSceneWillTransitionOut;
    Engine::Event<SceneController*, SceneTransition*> OnSceneDidTransitionOut;
    Engine::Event<SceneController*, SceneTransition*> OnSceneWillTransitionIn;
    Engine::Event<SceneController*, SceneTransition*> OnSceneDidTransitionIn;

    const SceneReference& CurrentScene() const { return m_CurrentScene; }
    const SceneReference& PreviousScene() const { return m_PreviousScene; }
    const SceneReference& TargetScene() const { return m_TargetScene; }
    bool IsBusy() const { return m_State == States::Busy; }
    bool IsReady() const { return m_State == States::Ready; }
    SceneController* CurrentSceneController() const;

    bool SceneIsLoaded(const SceneReference& scene) const;
    bool SceneIsLoading(const SceneReference& scene) const;
    bool SceneIsQueuedForLoading(const SceneReference& scene) const;
    float SceneLoadProgress(const SceneReference& scene) const;
    float TargetSceneLoadProgress() const { return SceneLoadProgress(m_TargetScene); }
    bool CanNavigateToScene(const SceneReference& scene) const;

    void LoadScene(const SceneReference& scene, bool jumpQueue = false);
    /// Takes the scene off the queue; a load that runs goes on.
    void CancelSceneLoad(const SceneReference& scene);
    Engine::RoutineHandle UnloadScene(const SceneReference& scene, bool unloadUnusedAssets = true);

    /// Owns the transitions and the indicator from this call on; destroys them when it refuses.
    void NavigateToScene(const SceneReference& scene, SceneTransition* transitionOut = nullptr,
                         SceneTransition* transitionIn = nullptr, LoadingIndicator* progressIndicator = nullptr,
                         bool unloadCurrentScene = true, bool unloadUnusedAssets = true);
    bool TryNavigateToScene(const SceneReference& scene, SceneTransition* transitionOut = nullptr,
                            SceneTransition* transitionIn = nullptr, LoadingIndicator* progressIndicator = nullptr,
                            bool unloadCurrentScene = true, bool unloadUnusedAssets = true);

    void RegisterSceneController(SceneController& sceneController);

protected:
    void OnStart() override;
    void OnQuit() override;

private:
    /// The navigation's objects, held by value in the routine's frame so that re-entrant calls cannot touch them.
    struct Navigation {
        Engine::Ref<SceneTransition> Out;
        Engine::Ref<SceneTransition> In;
        Engine::Ref<LoadingIndicator> Indicator;
    };

    static Engine::Routine PumpAsync(Engine::Ref<SceneNavigator> self);
    static Engine::Routine LoadAsync(Engine::Ref<SceneNavigator> self, SceneReference scene);
    static Engine::Routine UnloadAsync(Engine::Ref<SceneNavigator> self, SceneReference scene, bool unloadUnusedAssets);
    static Engine::Routine NavigateAsync(Engine::Ref<SceneNavigator> self, SceneReference scene, Navigation navigation,
                                         bool unloadCurrentScene, bool unloadUnusedAssets);
    static Engine::Routine OutStepAsync(Engine::Ref<SceneNavigator> self, Engine::Ref<SceneController> previous,
                                        Navigation navigation);
    static Engine::Routine InStepAsync(Engine::Ref<SceneNavigator> self, Engine::Ref<SceneController> next,
                                       Navigation navigation);

    void Prepare(SceneTransition& transition, SceneTransition::Directions direction);
    void Adopt(Engine::Node& node);
    void Recover(const Navigation& navigation, const Engine::Ref<SceneController>& previous);
    SceneController* Registered(const SceneReference& scene) const;

    SceneReference m_CurrentScene;
    SceneReference m_PreviousScene;
    SceneReference m_TargetScene;
    std::shared_ptr<Engine::SceneLoad> m_LoadOperation;
    SceneReference m_LoadOperationScene;
    SceneReference m_FailedLoadScene;  // the last scene whose load found nothing
    States m_State = States::Ready;
    std::vector<SceneReference> m_LoadQueue;
    std::map<std::string, Engine::Ref<SceneController>> m_Registry;  // by GUID
};

}  // namespace KavoNavigation
