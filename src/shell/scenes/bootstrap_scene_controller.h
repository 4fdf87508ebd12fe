#pragma once

#include "content/navigation/scene_controller.h"
#include "content/resources/scene_reference.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// The first scene's root: it starts the app-wide services once, then leaves for its next scene, the intro,
/// with no transition.
class BootstrapSceneController : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<BootstrapSceneController>& schema);

    const KavoCore::Scenes::SceneReference& NextScene() const { return m_NextScene; }
    void SetNextScene(KavoCore::Scenes::SceneReference scene) { m_NextScene = std::move(scene); }
    virtual bool CanNavigateToNextScene() const { return m_CanNavigateToNextScene; }
    virtual void SetCanNavigateToNextScene(bool can) { m_CanNavigateToNextScene = can; }
    virtual void OnApplicationStart();
    /// Runs between making the analytics template's reference and starting the controller: a subclass adds its
    /// observers here.
    virtual void OnRegisterAnalyticsObservers() {}

    static constexpr const char* ANALYTICS_TEMPLATE_GUID = "fde7cd87248144d369abeb5aef694ecc";
    static constexpr const char* INTRO_SCENE_PATH = "Assets/Project/Scenes/Intro.scene";
    static constexpr int FRAME_RATE = 60;

protected:
    void OnStart() override;
    void Reset() override;

private:
    static Engine::Routine StartAsync(Engine::Ref<BootstrapSceneController> self);

    KavoCore::Scenes::SceneReference m_NextScene;
    bool m_CanNavigateToNextScene = true;
};

}  // namespace KavoApp
