/*
 * Connects a child home button to the project navigator. OnWake hides the button, then BindAsync,
 * started by OnStart or by a manual InitHomeButton call, waits until the navigator is idle and a
 * short delay has passed, assigns the action and shows the button. When it fires, OnHomeButton
 * navigates back to the project.
 */
#include "shell/project/project_home_button_handler.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/home_button.h"
#include "shell/project/project_navigator.h"

namespace KavoApp {

ENGINE_REGISTER(ProjectHomeButtonHandler, "KavoApp.ProjectHomeButtonHandler");

void ProjectHomeButtonHandler::Describe(Engine::Schema<ProjectHomeButtonHandler>& schema) {
    schema.Field("CalledManually", &ProjectHomeButtonHandler::CalledManually);
    schema.Field("StartHidden", &ProjectHomeButtonHandler::StartHidden);
    schema.Operation("InitHomeButton", &ProjectHomeButtonHandler::InitHomeButton);
}

void ProjectHomeButtonHandler::Reset() {
    CalledManually = false;
    StartHidden = true;
}

HomeButton* ProjectHomeButtonHandler::GetHomeButton() {
    if (!m_HomeButton)
        m_HomeButton = GetNode().GetComponentInChildren<HomeButton>(true);
    return m_HomeButton.Get();
}

void ProjectHomeButtonHandler::OnWake() {
    HomeButton* button = GetHomeButton();
    if (!button || !StartHidden)
        return;
    // Setting the flag and hiding at once covers either wake order of the two components. AutoShow
    // is turned off so that the button does not appear before BindAsync has given it an action.
    button->StartHidden = true;
    button->AutoShow = false;
    button->HideImmediate();
}

void ProjectHomeButtonHandler::OnStart() {
    if (!CalledManually)
        InitHomeButton();
}

void ProjectHomeButtonHandler::InitHomeButton() {
    StartRoutine(BindAsync(Engine::Ref<ProjectHomeButtonHandler>(this)));
}

Engine::Routine ProjectHomeButtonHandler::BindAsync(Engine::Ref<ProjectHomeButtonHandler> self) {
    Project::ProjectNavigator* navigator = Project::ProjectNavigator::Instance();
    if (!navigator)
        co_return;
    // The instance is fetched anew each frame because the navigator may go away during the wait,
    // which also ends the loop.
    while (Project::ProjectNavigator::ExistingInstance() && Project::ProjectNavigator::ExistingInstance()->IsBusy())
        co_await Engine::NextFrame();
    if (!self || !self->GetHomeButton())
        co_return;
    co_await Engine::Seconds(HomeButtonShowDelay);
    // Looked up again because the handler or the button may have been destroyed during the delay.
    HomeButton* button = self ? self->GetHomeButton() : nullptr;
    if (!button)
        co_return;
    // Assigned before Show, so the button has its action by the time it can be tapped.
    button->Action = [self]() {
        if (ProjectHomeButtonHandler* handler = self.Get())
            handler->OnHomeButton();
    };
    button->Show();
}

void ProjectHomeButtonHandler::OnHomeButton() {
    Project::ProjectNavigator* navigator = Project::ProjectNavigator::ExistingInstance();
    // The navigator may have become busy or changed state since the button was shown, so both are
    // tested again when it fires.
    if (!navigator || navigator->IsBusy())
        return;
    auto state = navigator->State();
    if (state != Project::ProjectNavigatorState::Content && state != Project::ProjectNavigatorState::Error)
        return;
    // Runs only once the checks have passed, and before the navigation starts.
    if (OnWillNavigateToProject)
        OnWillNavigateToProject();
    navigator->NavigateToProject();
}

}  // namespace KavoApp
