#pragma once

#include "platform/scene/component.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

/// Gives the back key its meaning: from a content or the error scene back to the project; on the home scene of
/// a project with a single content, the app goes to the background.
class BackButtonController final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BackButtonController>& schema);
    /// Made on first use on a persistent object; none once the app has begun to quit.
    static BackButtonController* Instance();

    bool ShouldEnable() const { return m_ShouldEnable; }
    void SetShouldEnable(bool enable) { m_ShouldEnable = enable; }

private:
    void OnUpdate() override;
    void OnQuit() override;
    static void MoveAppToBackground();

    bool m_ShouldEnable = false;
};

}  // namespace KavoApp
