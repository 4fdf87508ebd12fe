/*
 * Runs the baby menu from its intro to the next scene. OnStart may preload that scene and then
 * starts the intro, which switches touch off, bounces the buttons in and switches touch on again.
 * The first press is passed in by a button, stored as the active baby and followed by a delayed
 * navigation. Pausing uses the same touch switch and also stops the mesh animators that are
 * playing.
 */
#include "pudlet/menu/menu_scene_controller.h"

#include "animation/mesh/mesh_animator.h"
#include "content/navigation/fade_transition.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/scene/node.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/activity/world_navigation.h"
#include "pudlet/menu/menu_button.h"
#include "pudlet/menu/menu_sound_controller.h"
#include "pudlet/world/game.h"
#include "shell/project/project_home_button_handler.h"

namespace Pudlet::Menu {

ENGINE_REGISTER(MenuSceneController, "Pudlet.Menu.MenuSceneController");

void MenuSceneController::Describe(Engine::Schema<MenuSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Field("m_NextScene", &MenuSceneController::m_NextScene);
    // The schema name differs from the member's and keeps its own spelling; data that uses it
    // would no longer match if the string were changed.
    schema.Field("ShoudPreloadNextScene", &MenuSceneController::m_ShoudPreloadNextScene);
}

void MenuSceneController::SetTouchEnabled(bool enabled) {
    // The dispatcher is shared, so this switches touch for everything it serves, not just the
    // menu's buttons.
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->SetEnabled(enabled);
}

void MenuSceneController::SetIsPaused(bool paused) {
    // Without this check, an unpause that follows no pause would switch touch on in the middle of
    // the intro.
    if (paused == m_IsPaused)
        return;
    m_IsPaused = paused;
    if (paused) {
        SetTouchEnabled(false);
        for (KavoMesh::MeshAnimator* animator : GetNode().GetComponentsInChildren<KavoMesh::MeshAnimator>()) {
            // Only animators playing now are remembered, so resuming does not start one that was
            // idle before the pause.
            if (!animator->IsPlaying())
                continue;
            animator->Stop();
            m_PausedMeshAnimators.emplace_back(animator);
        }
    } else {
        SetTouchEnabled(true);
        // An animator destroyed during the pause tests false here and is skipped. The list is then
        // emptied so that the next resume does not restart animators from this pause.
        for (const auto& animator : m_PausedMeshAnimators)
            if (animator)
                animator->Play();
        m_PausedMeshAnimators.clear();
    }
}

void MenuSceneController::OnStart() {
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    if (m_ShoudPreloadNextScene && navigator)
        navigator->LoadScene(m_NextScene);
    StartRoutine(IntroAsync(INTRO_DELAY), "Intro");
}

Engine::Routine MenuSceneController::IntroAsync(float delay) {
    co_await Engine::Seconds(delay);
    SetTouchEnabled(false);
    // The loop below spans many frames, so the buttons are held as references that can be tested
    // after each wait.
    std::vector<Engine::Ref<MenuButton>> buttons;
    for (MenuButton* button : GetNode().GetComponentsInChildren<MenuButton>())
        buttons.emplace_back(button);
    for (const auto& button : buttons) {
        // The wait comes before each button, the first included: with four buttons and a start
        // delay of 0.2 s, they bounce in at about 0.4, 0.6, 0.8 and 1.0 s.
        co_await Engine::Seconds(BUTTON_INTERVAL);
        if (!button)
            continue;
        if (KavoUtils::BounceScaleBehaviour* bounce = button->Bounce())
            bounce->Trigger();
        if (MenuSoundController* sounds = MenuSoundController::Instance())
            sounds->ButtonIn();
    }
    SetTouchEnabled(true);
    if (auto* handler = GetComponent<KavoApp::ProjectHomeButtonHandler>())
        handler->InitHomeButton();
}

void MenuSceneController::OnButtonPress(MenuButton& button) {
    // A second button touched during the wait for navigation must not change the baby or start
    // another navigation.
    if (m_DidTriggerButton)
        return;
    m_DidTriggerButton = true;
    Activity::ActivityBabyChooser::SetActiveBaby(button.GetBabyName());
    button.Trigger();
    if (MenuSoundController* sounds = MenuSoundController::Instance())
        sounds->Selected();
    StartRoutine(NavigateAsync(NAVIGATION_DELAY), "Navigate");
}

Engine::Routine MenuSceneController::NavigateAsync(float delay) {
    co_await Engine::Seconds(delay);
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    const KavoCore::Scenes::SceneReference& next = m_NextScene;
    // Checked after the wait, when the navigation is due, and before the fades are created, so
    // none are made for a refused navigation.
    if (!navigator || !navigator->CanNavigateToScene(next))
        co_return;
    KavoNavigation::FadeTransition* out = KavoNavigation::FadeTransition::Create();
    KavoNavigation::FadeTransition* in = KavoNavigation::FadeTransition::Create();
    navigator->NavigateToScene(next, out, in, nullptr, true, World::Game::IsLowMemoryDevice());
}

}  // namespace Pudlet::Menu
