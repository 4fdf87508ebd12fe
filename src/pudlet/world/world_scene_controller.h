#pragma once

#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "shell/scenes/base_scene_controller.h"

namespace KavoApp {
class ProjectHomeButtonHandler;
}

namespace Pudlet::World {

class CameraController;
class WrapController;

enum class SceneControllerState : int32_t { Unknown = 0, Normal = 1, NavigatingToActivity = 2 };

/// The hub world's root: picks the hero from the active baby, scatters the babies on a fresh visit, places
/// every wrap item before the hub shows, steers the hero after background drags and keeps the hub's gravity.
class WorldSceneController : public KavoApp::BaseSceneController {
public:
    static void Describe(Engine::Schema<WorldSceneController>& schema);

    static WorldSceneController* Current() { return s_Current.Get(); }

    /// Raised once the hub has faded out on the way to an activity.
    Engine::Event<> OnSceneTransitionedOut;

    virtual CameraController* GetCameraController();
    virtual WrapController* GetWrapController();
    virtual float Gravity() const { return m_Gravity; }
    virtual SceneControllerState State() const { return m_State; }
    virtual void SetState(SceneControllerState state);
    void NavigateToActivity();

    KavoApp::ProjectHomeButtonHandler* HomeButtonHandler();

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

    /// The home button is about to leave the playset: the next visit starts afresh.
    virtual void OnTouchHomeButton();
    virtual void ShuffleBabies();

    void OnSceneDidTransitionOut(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;
    void OnSceneWillTransitionIn(KavoNavigation::SceneController* sceneController,
                                 KavoNavigation::SceneTransition* transition) override;

    void Reset() override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;
    virtual void InitFramesPerSecond() {}

private:
    void SubscribeToHomeButton();

    float m_Gravity = -9.8f;
    SceneControllerState m_State = SceneControllerState::Unknown;
    Engine::Ref<CameraController> m_CameraController;
    Engine::Ref<WrapController> m_WrapController;
    Engine::Ref<KavoApp::ProjectHomeButtonHandler> m_HomeButton;

    static inline Engine::Ref<WorldSceneController> s_Current;
};

}  // namespace Pudlet::World
