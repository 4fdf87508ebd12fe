#pragma once

#include <functional>

#include "platform/scene/component.h"
#include "platform/scene/ref.h"

namespace Engine {
template <class T>
class Schema;
}

namespace KavoApp {

class HomeButton;

/// Binds a content scene's home button to the way back to the project, once the navigator has settled.
class ProjectHomeButtonHandler final : public Engine::Component {
public:
    static constexpr float HomeButtonShowDelay = 1.0f;  // seconds after the navigator is idle
    static void Describe(Engine::Schema<ProjectHomeButtonHandler>& schema);

    virtual HomeButton* GetHomeButton();
    void InitHomeButton();
    void OnHomeButton();

    std::function<void()> OnWillNavigateToProject;
    bool CalledManually = false;
    bool StartHidden = true;

protected:
    void Reset() override;
    void OnWake() override;
    void OnStart() override;

private:
    static Engine::Routine BindAsync(Engine::Ref<ProjectHomeButtonHandler> self);

    Engine::Ref<HomeButton> m_HomeButton;
};

}  // namespace KavoApp
