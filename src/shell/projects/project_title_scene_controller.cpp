/*
 * Lets one title scene open different contents: a touch is matched to its start button, that
 * button's content is set, and the base title controller carries on from there.
 */
#include "shell/projects/project_title_scene_controller.h"

#include "foundation/touch/touch_area.h"
#include "platform/scene/schema.h"
#include "shell/content/content_info.h"

namespace Pudlet {

ENGINE_REGISTER(TitleSceneController, "Pudlet.TitleSceneController");
ENGINE_REGISTER(TitleSceneController::StartButton, "Pudlet.TitleSceneController.StartButton");

void TitleSceneController::StartButton::Describe(Engine::Schema<StartButton>& schema) {
    schema.Field("m_TouchArea", &StartButton::m_TouchArea);
    schema.Field("m_ContentInfo", &StartButton::m_ContentInfo);
}

void TitleSceneController::Describe(Engine::Schema<TitleSceneController>& schema) {
    schema.Base<KavoApp::TitleSceneController>();
    schema.Field("m_StartButtons", &TitleSceneController::m_StartButtons);
}

void TitleSceneController::OnTouchStartButton(KavoTouch::TouchArea& touchArea,
                                              const std::shared_ptr<KavoTouch::Touch>& touch) {
    for (const StartButton& button : m_StartButtons) {
        // The first match that has a content wins; an entry without one is passed over and the
        // search goes on.
        if (button.m_TouchArea.Get() == &touchArea && button.m_ContentInfo) {
            SetContentInfo(button.m_ContentInfo);
            break;
        }
    }
    // Called last, so that the base sees the content just chosen.
    KavoApp::TitleSceneController::OnTouchStartButton(touchArea, touch);
}

}  // namespace Pudlet
