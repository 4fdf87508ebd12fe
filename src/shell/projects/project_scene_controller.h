/*
 * Declares the controller shared by the main scenes of projects, and a macro that makes a final
 * class from it for each project. Those classes inherit the home button handling whole and differ
 * only in namespace, name and Describe. The macro only declares Describe; its body comes from the
 * registration macro in the .cpp, so the two lists must be kept in step.
 */
#pragma once

#include "content/navigation/scene_controller.h"

namespace Engine {
// A forward declaration is enough, as Describe takes the schema by reference.
template <class T>
class Schema;
}

namespace KavoApp::Projects {

/// The root of a project content's main scene: each time the scene comes in, it gives the first home button
/// below it the way back to the project.
class ProjectSceneController : public KavoNavigation::SceneController {
public:
    static void Describe(Engine::Schema<ProjectSceneController>& schema);
    // Neither argument is used; the button is searched for below the controller's own node. A
    // subclass that overrides this must call it, or its home button gets no action from here.
    void OnSceneDidTransitionIn(KavoNavigation::SceneController* sceneController,
                                KavoNavigation::SceneTransition* transition) override;
    // Runs from the action stored in the button, and does nothing while the navigator refuses to
    // go back to the project.
    void OnHomeButtonClick();
};

}  // namespace KavoApp::Projects

/// Declares <Namespace>::<Name>, one project's thin main-scene controller.
#define KAVO_PROJECT_SCENE_CONTROLLER(Namespace, Name)                      \
    namespace Namespace {                                                   \
    class Name final : public ::KavoApp::Projects::ProjectSceneController { \
    public:                                                                 \
        static void Describe(Engine::Schema<Name>& schema);                 \
    };                                                                      \
    }

// Expands to the class Caddow::SkinnyAppSceneController. No semicolon follows, because the
// expansion ends with the closing brace of a namespace.
KAVO_PROJECT_SCENE_CONTROLLER(Caddow, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Dobrin, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Drumlet, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Frindel, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Gawber, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(glimmow, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Henwick, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Hollet, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Lurrow, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Mellop, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Mopsley, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Nubbet, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Ombly, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Pannock, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(PudletFree, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Quazel, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Quellip, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Tindrop, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Vorbel, MainSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Yarrup, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Zappet, SkinnyAppSceneController)
KAVO_PROJECT_SCENE_CONTROLLER(Zindle, MainSceneController)
