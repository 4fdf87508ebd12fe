/*
 * Connects the home button of a project's main scene to the navigator, and registers the
 * controller class of each project listed. When the scene has come in, the button below this node
 * is found and given an action; a click then runs OnHomeButtonClick, which starts the way back if
 * the navigator allows it. The project classes add only their own registered name.
 */
#include "shell/projects/project_scene_controller.h"

#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "shell/home_button.h"
#include "shell/project/project_navigator.h"

namespace KavoApp::Projects {

ENGINE_REGISTER(ProjectSceneController, "KavoApp.Projects.ProjectSceneController");

void ProjectSceneController::Describe(Engine::Schema<ProjectSceneController>& schema) {
    schema.Base<KavoNavigation::SceneController>();
}

void ProjectSceneController::OnSceneDidTransitionIn(KavoNavigation::SceneController*,
                                                    KavoNavigation::SceneTransition*) {
    // Looked up anew on each entry. A scene without a home button is left as it is.
    HomeButton* button = GetNode().GetComponentInChildren<HomeButton>();
    if (!button)
        return;
    // The action holds a Ref instead of a bare this, so a click after the controller is gone does
    // nothing.
    Engine::Ref<ProjectSceneController> self(this);
    button->Action = [self]() {
        if (ProjectSceneController* controller = self.Get())
            controller->OnHomeButtonClick();
    };
}

void ProjectSceneController::OnHomeButtonClick() {
    Project::ProjectNavigator* navigator = Project::ProjectNavigator::Instance();
    // NavigateToProject raises Engine::InvalidOperation when the move is not allowed, so the
    // question comes first and a click at a wrong moment is simply dropped.
    if (navigator->CanNavigateToProject())
        navigator->NavigateToProject();
}

}  // namespace KavoApp::Projects

// Takes the class name as well, since projects use different ones: Dobrin with MainSceneController
// registers "Dobrin.MainSceneController". Each pair must match a declaration in the header, or the
// Describe definition does not compile.
#define KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Namespace, Name)     \
    void Namespace::Name::Describe(Engine::Schema<Name>& schema) {  \
        schema.Base<::KavoApp::Projects::ProjectSceneController>(); \
    }                                                               \
    ENGINE_REGISTER(Namespace::Name, #Namespace "." #Name)

KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Caddow, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Dobrin, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Drumlet, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Frindel, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Gawber, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(glimmow, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Henwick, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Hollet, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Lurrow, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Mellop, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Mopsley, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Nubbet, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Ombly, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Pannock, SkinnyAppSceneController);
// PudletFree has a controller here, while Pudlet has none in this list.
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(PudletFree, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Quazel, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Quellip, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Tindrop, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Vorbel, MainSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Yarrup, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Zappet, SkinnyAppSceneController);
KAVO_REGISTER_PROJECT_SCENE_CONTROLLER(Zindle, MainSceneController);
