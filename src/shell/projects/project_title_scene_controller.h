#pragma once

#include <memory>
#include <vector>

#include "platform/scene/ref.h"
#include "shell/scenes/title_scene_controller.h"

namespace Pudlet {

/// The title of a project with several contents: each start button opens the content paired with it.
class TitleSceneController final : public KavoApp::TitleSceneController {
public:
    /// One start button and the content it opens.
    struct StartButton {
        static void Describe(Engine::Schema<StartButton>& schema);
        Engine::Ref<KavoTouch::TouchArea> m_TouchArea;
        std::shared_ptr<KavoApp::Content::ContentInfo> m_ContentInfo;
    };

    static void Describe(Engine::Schema<TitleSceneController>& schema);

    const std::vector<StartButton>& StartButtons() const { return m_StartButtons; }
    void SetStartButtons(std::vector<StartButton> buttons) { m_StartButtons = std::move(buttons); }

    /// Chooses the content of the button that was touched, then starts as the title does. A touch area paired with
    /// no content leaves the content as it was.
    void OnTouchStartButton(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    std::vector<StartButton> m_StartButtons;
};

}  // namespace Pudlet
