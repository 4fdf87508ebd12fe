/*
 * Runs the app's start-up work once the first scene starts, then waits until moving on is allowed
 * and navigates to the next scene. The work happens in a routine, so the wait is spread over
 * frames and does not block the app.
 */
#include "shell/scenes/bootstrap_scene_controller.h"

#include "business/analytics/analytics_controller.h"
#include "business/facade.h"
#include "business/native/immersive_mode_util.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/resource_reference.h"
#include "content/resources/scene_map.h"
#include "foundation/audio/audio_session_util.h"
#include "platform/core/time.h"
#include "platform/scene/schema.h"
#include "shell/back_button_controller.h"

namespace KavoApp {

ENGINE_REGISTER(BootstrapSceneController, "KavoApp.BootstrapSceneController");

void BootstrapSceneController::Describe(Engine::Schema<BootstrapSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
    schema.Field("m_NextScene", &BootstrapSceneController::m_NextScene);
}

void BootstrapSceneController::Reset() {
    try {
        // The lookup throws when it cannot answer, and the catch turns that into an empty
        // reference.
        m_NextScene = KavoCore::Scenes::SceneMap::GetSceneReference(INTRO_SCENE_PATH);
    } catch (const Engine::InvalidOperation&) {
        m_NextScene = {};  // no scene map yet: scene data names the next scene
    }
}

void BootstrapSceneController::OnStart() {
    StartRoutine(StartAsync(Engine::Ref<BootstrapSceneController>(this)));
}

void BootstrapSceneController::OnApplicationStart() {
    Engine::Time::SetTargetFrameRate(FRAME_RATE);
    auto analytics = std::make_shared<KavoCore::Resources::ResourceReference>(std::string(ANALYTICS_TEMPLATE_GUID));
    // The observer hook runs ahead of Init(), so observers are in place before analytics starts.
    OnRegisterAnalyticsObservers();
    KavoBiz::AnalyticsController::Init(analytics);
    KavoAudio::AudioSessionUtil::ConfigureAudioSession();
    KavoBiz::ImmersiveModeUtil::RegisterWithSceneNavigator();
    KavoBiz::ImmersiveModeUtil::ActivateImmersiveMode();
    KavoBiz::Facade::OnApplicationStart();
}

// Static, with the controller passed as a ref, so the routine reaches its state through self and
// not through a raw this pointer.
Engine::Routine BootstrapSceneController::StartAsync(Engine::Ref<BootstrapSceneController> self) {
    self->OnApplicationStart();
    // Tested before the first wait, so when the answer is already yes the navigation goes ahead
    // without losing a frame.
    while (!self->CanNavigateToNextScene())
        co_await Engine::NextFrame();
    if (BackButtonController* back = BackButtonController::Instance())
        back->SetShouldEnable(true);
    auto* navigator = KavoNavigation::SceneNavigator::Instance();
    KavoNavigation::SceneReference next = self->m_NextScene;
    // An empty or unknown next scene is left to this check; when it fails, the routine ends and
    // the app stays on this scene.
    if (navigator && navigator->CanNavigateToScene(next))
        navigator->NavigateToScene(next, nullptr, nullptr, nullptr, true, true);
}

}  // namespace KavoApp
