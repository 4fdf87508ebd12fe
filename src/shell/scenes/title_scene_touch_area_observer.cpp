/*
 * Links a button's touch area to the title controller above it in the scene. On waking, a start
 * button installs a touch-up handler, which plays the optional sound and then passes the touch to
 * the controller.
 */
#include "shell/scenes/title_scene_touch_area_observer.h"

#include "foundation/audio/audio_manager.h"
#include "platform/audio/audio_clip.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/scenes/title_scene_controller.h"

ENGINE_ENUM(KavoApp::TitleSceneTouchAreaObserver::ButtonTypes,
            {{"Start", KavoApp::TitleSceneTouchAreaObserver::ButtonTypes::Start}});

namespace KavoApp {

ENGINE_REGISTER(TitleSceneTouchAreaObserver, "KavoApp.TitleSceneTouchAreaObserver");

void TitleSceneTouchAreaObserver::Describe(Engine::Schema<TitleSceneTouchAreaObserver>& schema) {
    schema.Base<KavoTouch::TouchAreaObserver>();
    schema.Field("m_Audio", &TitleSceneTouchAreaObserver::m_Audio);
    schema.Field("m_ButtonType", &TitleSceneTouchAreaObserver::m_ButtonType);
}

TitleSceneController* TitleSceneTouchAreaObserver::FindTitleSceneController() {
    // Looked up on first need and again whenever the reference is empty.
    if (!m_TitleSceneController)
        m_TitleSceneController = GetNode().GetComponentInParent<TitleSceneController>(true);
    return m_TitleSceneController.Get();
}

void TitleSceneTouchAreaObserver::OnWake() {
    // The type is read only here, so changing it after waking neither installs nor removes the
    // handler.
    if (FindTitleSceneController() && m_ButtonType == ButtonTypes::Start)
        TouchUpDelegate = [this](KavoTouch::TouchArea& area, const std::shared_ptr<KavoTouch::Touch>& touch) {
            OnStartButton(area, touch);
        };
}

void TitleSceneTouchAreaObserver::OnStartButton(KavoTouch::TouchArea& touchArea,
                                                const std::shared_ptr<KavoTouch::Touch>& touch) {
    TitleSceneController* title = FindTitleSceneController();
    if (!title)
        return;
    KavoAudio::AudioManager* audio = KavoAudio::AudioManager::Instance();
    // The sound is optional and plays before the title decides, so it is heard even when the title
    // ignores the touch because its navigator isn't ready.
    if (m_Audio && audio)
        audio->Play(m_Audio);
    title->OnTouchStartButton(touchArea, touch);
}

}  // namespace KavoApp
