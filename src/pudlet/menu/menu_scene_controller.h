#pragma once

#include <vector>

#include "content/navigation/scene_controller.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/scene_reference.h"
#include "platform/scene/schema.h"

namespace KavoMesh {
class MeshAnimator;
}

namespace Pudlet::Menu {

class MenuButton;

/// The baby menu's root: bounces the buttons in one by one, takes the first press as the active baby and,
/// two seconds later, opens the next scene.
class MenuSceneController : public KavoNavigation::SceneController, public KavoNavigation::IPausableSceneController {
public:
    static void Describe(Engine::Schema<MenuSceneController>& schema);

    bool IsPaused() const override { return m_IsPaused; }
    void SetIsPaused(bool paused) override;
    bool DidTriggerButton() const { return m_DidTriggerButton; }
    const KavoCore::Scenes::SceneReference& NextScene() const { return m_NextScene; }

    void OnButtonPress(MenuButton& button);

    static constexpr float INTRO_DELAY = 0.2f;       // seconds before the first button
    static constexpr float BUTTON_INTERVAL = 0.2f;   // seconds between buttons
    static constexpr float NAVIGATION_DELAY = 2.0f;  // seconds from the press to the navigation

protected:
    void OnStart() override;

private:
    static void SetTouchEnabled(bool enabled);
    Engine::Routine IntroAsync(float delay);
    Engine::Routine NavigateAsync(float delay);

    KavoCore::Scenes::SceneReference m_NextScene;
    bool m_ShoudPreloadNextScene = false;
    bool m_DidTriggerButton = false;
    bool m_IsPaused = false;
    std::vector<Engine::Ref<KavoMesh::MeshAnimator>> m_PausedMeshAnimators;
};

}  // namespace Pudlet::Menu
