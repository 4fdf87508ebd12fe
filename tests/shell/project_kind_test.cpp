// A project with one content is standalone, one with two (the babies and the yard) composite. Three shell behaviours
// follow the kind: the back key at the project's home scene, the home button's project-type flags and the scene name
// that the exit observer reports.
#include <gtest/gtest.h>

#include <memory>

#include "business/analytics/event_info.h"
#include "content/navigation/navigation_fixture.h"
#include "content/resources/content_test_fixtures.h"
#include "platform/assets/resources.h"
#include "platform/bridge/bridge.h"
#include "platform/input/input.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "shell/back_button_controller.h"
#include "shell/home_button.h"
#include "shell/project/project_info.h"
#include "shell/project/project_navigator.h"
#include "shell/projects/project_content_info.h"
#include "shell/strings/app_exit_observer.h"

using KavoApp::Project::ProjectInfo;
using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorState;

namespace {

/// Installs a project of the given number of contents as the built-in "ProjectInfo"; zero leaves its list empty.
std::shared_ptr<ProjectInfo> InstallProject(int contents) {
    auto project = std::make_shared<ProjectInfo>();
    if (contents > 0)
        project->m_ContentInfo.push_back(std::make_shared<Pudlet::ContentInfo>());
    if (contents > 1)
        project->m_ContentInfo.push_back(std::make_shared<Henwick::ContentInfo>());
    Engine::Resources::Put(ProjectInfo::RESOURCE_NAME, project);
    return project;
}

/// Counts the app's moves to the background, in place of the desktop's minimising of the window.
int& BackgroundMoves() {
    static int moves = 0;
    return moves;
}

void CountBackgroundMoves() {
    Engine::Bridge::Get().DefineClass(Engine::Bridge::PLAYER_CLASS).StaticFields["currentActivity"] = [] {
        auto activity = std::make_shared<Engine::BridgeObject>("test.Activity");
        activity->DefineMethod("moveTaskToBack", [](Engine::BridgeArgs) -> Engine::BridgeValue {
            ++BackgroundMoves();
            return true;
        });
        return Engine::BridgeValue(activity);
    };
}

void PressBack() {
    Engine::Input::FeedKey(Engine::Input::KEY_ESCAPE, true);
    Engine::Input::FeedKey(Engine::Input::KEY_ESCAPE, false);
    Engine::World::Get().Frame(1.0f / 60.0f);
    Engine::World::Get().Frame(1.0f / 60.0f);
}

}  // namespace

TEST(ProjectKind, TheBackKeyAtTheProjectsHomeSendsOnlyAStandaloneAppToTheBackground) {
    Testing::NavigationWorld world;
    CountBackgroundMoves();
    KavoApp::BackButtonController* backKey = KavoApp::BackButtonController::Instance();
    ASSERT_NE(backKey, nullptr);
    backKey->SetShouldEnable(true);
    ProjectNavigator* navigator = ProjectNavigator::Instance();
    struct Case {
        int contents;
        ProjectNavigatorState state;
        int moves;
    };
    const Case cases[] = {
        {1, ProjectNavigatorState::Project, 1},
        {0, ProjectNavigatorState::Project, 1},  // no list at all is standalone too
        {2, ProjectNavigatorState::Project, 0},  // composite: the key does nothing at home
        {1, ProjectNavigatorState::NavigateToContent, 0},
    };
    for (const Case& c : cases) {
        InstallProject(c.contents);
        navigator->SetState(c.state);
        BackgroundMoves() = 0;
        PressBack();
        EXPECT_EQ(BackgroundMoves(), c.moves) << c.contents << " contents";
        EXPECT_EQ(navigator->State(), c.state) << c.contents << " contents";
    }
}

TEST(ProjectKind, AHomeButtonMayShowByTheProjectsKind) {
    Engine::Node& node = Engine::Node::Create("HomeButton");
    node.SetActive(false);
    auto& button = node.AddComponent<KavoApp::HomeButton>();
    struct Case {
        bool byType, inComposite, inStandalone;
        int contents;
        bool shows;
    };
    const Case cases[] = {
        {false, false, false, 1, true},  // without the flag the kind does not matter
        {false, false, false, 2, true}, {true, true, false, 2, true},  {true, true, false, 1, false},
        {true, false, true, 1, true},   {true, false, true, 2, false}, {true, false, true, 0, true},
    };
    for (const Case& c : cases) {
        button.EnableByProjectType = c.byType;
        button.EnableInCompositeProject = c.inComposite;
        button.EnableInStandaloneProject = c.inStandalone;
        InstallProject(c.contents);
        EXPECT_EQ(button.CanDisplayInCurrentProject(), c.shows)
            << c.byType << c.inComposite << c.inStandalone << " with " << c.contents << " contents";
    }
}

TEST(ProjectKind, TheExitObserverNamesTheSceneByFileAloneInAStandaloneProject) {
    Testing::NavigationWorld world;
    world.Open("Home");
    world.Navigator().NavigateToScene(Testing::NavigationWorld::Ref("Park"), nullptr, nullptr, nullptr, false, false);
    world.Frames(6);
    ASSERT_EQ(world.Navigator().CurrentScene(), Testing::NavigationWorld::Ref("Park"));
    auto& observer = Engine::Node::Create("Observer").AddComponent<KavoApp::Analytics::AppExitObserver>();
    auto sceneName = [&observer] {
        KavoBiz::EventInfo info;
        observer.OnTrackEvent("App Exit", info);
        const KavoBiz::EventValue* value = info.Find(KavoApp::Analytics::AppExitObserver::Key);
        return value ? KavoBiz::ToText(*value) : std::string("none");
    };
    InstallProject(1);
    EXPECT_EQ(sceneName(), "Park");
    InstallProject(2);
    EXPECT_EQ(sceneName(), Testing::NavigationWorld::AssetPath("Park"));
    // Other events are left alone.
    KavoBiz::EventInfo other;
    observer.OnTrackEvent("Scene Start", other);
    EXPECT_TRUE(other.Empty());
}
