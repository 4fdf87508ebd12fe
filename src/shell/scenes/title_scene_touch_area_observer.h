#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"

namespace Engine {
class AudioClip;
}

namespace KavoApp {

class TitleSceneController;

/// A title button: it plays its tap sound and hands the end of a touch that began on it to the title.
class TitleSceneTouchAreaObserver : public KavoTouch::TouchAreaObserver {
public:
    enum class ButtonTypes { Start = 0 };
    static void Describe(Engine::Schema<TitleSceneTouchAreaObserver>& schema);

    const std::shared_ptr<Engine::AudioClip>& Audio() const { return m_Audio; }
    void SetAudio(std::shared_ptr<Engine::AudioClip> clip) { m_Audio = std::move(clip); }
    ButtonTypes ButtonType() const { return m_ButtonType; }
    void SetButtonType(ButtonTypes type) { m_ButtonType = type; }

protected:
    void OnWake() override;

private:
    TitleSceneController* FindTitleSceneController();
    void OnStartButton(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch);

    std::shared_ptr<Engine::AudioClip> m_Audio;
    ButtonTypes m_ButtonType = ButtonTypes::Start;
    Engine::Ref<TitleSceneController> m_TitleSceneController;
};

}  // namespace KavoApp
