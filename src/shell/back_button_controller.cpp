/*
 * Checks the back key on every update and turns a press into navigation or into leaving the
 * foreground. One persistent instance does this, and it ignores the key until m_ShouldEnable is
 * set.
 */
#include "shell/back_button_controller.h"

#include "platform/bridge/bridge.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "shell/persistent_instance.h"
#include "shell/project/project_info.h"
#include "shell/project/project_navigator.h"

namespace KavoApp {
namespace {

Engine::Ref<BackButtonController> s_Instance;
bool s_IsQuitting = false;

}  // namespace

ENGINE_REGISTER(BackButtonController, "KavoApp.BackButtonController");

void BackButtonController::Describe(Engine::Schema<BackButtonController>& schema) {
    schema.Field("m_ShouldEnable", &BackButtonController::m_ShouldEnable);
}

BackButtonController* BackButtonController::Instance() {
    if (s_Instance)
        return s_Instance.Get();
    // Tested after the existing instance, so that one can still be returned during quitting, but
    // no new object is made then.
    if (s_IsQuitting || Engine::World::Get().IsQuitting())
        return nullptr;
    s_Instance = &CreatePersistent<BackButtonController>("BackButtonController");
    return s_Instance.Get();
}

void BackButtonController::OnUpdate() {
    if (!m_ShouldEnable || !Engine::Input::BackPressed())
        return;
    Project::ProjectNavigator* navigator = Project::ProjectNavigator::Instance();
    if (!navigator)
        return;
    // In the project state, only a standalone project sends the app to the background. In other
    // cases, including a project with no info, the press falls through to the navigator's own
    // check below.
    if (navigator->State() == Project::ProjectNavigatorState::Project) {
        std::shared_ptr<Project::ProjectInfo> info = Project::ProjectInfo::Instance();
        if (info && info->IsStandaloneProject()) {
            MoveAppToBackground();
            return;
        }
    }
    if (navigator->CanNavigateToProject())
        navigator->NavigateToProject();
}

void BackButtonController::MoveAppToBackground() {
    Engine::Bridge& bridge = Engine::Bridge::Get();
    Engine::BridgeValue activity = bridge.GetStatic(Engine::Bridge::PLAYER_CLASS, "currentActivity");
    // The argument is Android's nonRoot flag: true lets the task move back even if this activity
    // is not its root.
    std::vector<Engine::BridgeValue> toBack{true};
    Engine::BridgeAs<std::shared_ptr<Engine::BridgeObject>>(activity, "currentActivity")
        ->Call("moveTaskToBack", toBack);
}

void BackButtonController::OnQuit() {
    s_IsQuitting = true;
}

}  // namespace KavoApp
