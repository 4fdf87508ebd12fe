#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <optional>

#include "drive/scene_view.h"
#include "foundation/layout/artboard.h"
#include "foundation/touch/touch_area_observer.h"
#include "platform/bridge/bridge.h"
#include "platform/core/log.h"
#include "platform/scene/schema.h"
#include "shell/home_button.h"
#include "shell/project/project_navigator.h"
#include "shell_fixture.h"

using KavoApp::HomeButton;
using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorState;
using ShellPlay::App;

namespace {

/// The content's home button once it has been shown, and where to tap it.
struct Home {
    HomeButton* Button = nullptr;
    Engine::Vector2 Pixel{0.0f};
};

Home ShownHomeButton(App& app) {
    app.OpenContent();
    Home home;
    home.Button = app.Find<HomeButton>();
    EXPECT_NE(home.Button, nullptr);
    for (int i = 0; i < 200 && home.Button && home.Button->State != HomeButton::States::Showing; ++i)
        app.Frames(1);
    EXPECT_EQ(home.Button->State, HomeButton::States::Showing);
    home.Pixel = App::OnScreen(*home.Button->Home(), home.Button->Artboard()->GetCamera());
    return home;
}

/// What a playset's scene controller does, knowing the shell by its names alone: it hands the home button of
/// its scene an action and shows it, and the action takes the way back when the navigator allows it.
struct PlaysetByName {
    int Clicks = 0;
    int Refusals = 0;

    bool BindHomeButton() {
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find("KavoApp.HomeButton");
        if (!type)
            return false;
        Engine::Component* button = nullptr;
        for (Engine::Node* root : Engine::World::Get().ActiveScene().Roots())
            for (Engine::Component* component : root->GetComponentsInChildren<Engine::Component>())
                if (!button && type->Matches(component))
                    button = component;
        if (!button)
            return false;
        std::function<void()> action = [this] { OnHomeButtonClick(); };
        return type->Call("SetAction", button, action) && type->Call("Show", button);
    }

    void OnHomeButtonClick() {
        ++Clicks;
        const Engine::TypeInfo* type = Engine::TypeRegistry::Find("KavoApp.Project.ProjectNavigator");
        std::optional<std::any> instance = type ? type->Call("Instance", nullptr) : std::nullopt;
        Engine::Object* const* navigator = instance ? std::any_cast<Engine::Object*>(&*instance) : nullptr;
        if (!navigator || !*navigator)
            return;
        std::optional<std::any> can = type->Call("CanNavigateToProject", *navigator);
        const bool* allowed = can ? std::any_cast<bool>(&*can) : nullptr;
        if (!allowed || !*allowed) {
            ++Refusals;
            return;
        }
        type->Call("NavigateToProject", *navigator);
    }
};

}  // namespace

// A playset that reaches the shell only by names binds the home button and goes home through the navigator;
// asked again while the road runs, the navigator says no and nothing else happens.
TEST(ShellHome, AControllerKnowingTheShellByNameAloneGoesHome) {
    App app;
    Home home = ShownHomeButton(app);
    PlaysetByName playset;
    ASSERT_TRUE(playset.BindHomeButton());
    app.Tap(home.Pixel);
    app.Frames(58);
    app.Tap(home.Pixel);
    EXPECT_EQ(playset.Clicks, 1);
    EXPECT_EQ(playset.Refusals, 0);
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::NavigateToProject);
    playset.OnHomeButtonClick();
    EXPECT_EQ(playset.Refusals, 1);
    ASSERT_TRUE(app.Reach("Title"));
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

// Playthrough 3: the first tap shows the confirm icon, which reverts by itself after 3 s.
TEST(ShellHome, AnArmedButtonRevertsAfterThreeSeconds) {
    App app;
    Home home = ShownHomeButton(app);
    app.Tap(home.Pixel);
    EXPECT_EQ(home.Button->State, HomeButton::States::Armed);
    EXPECT_TRUE(home.Button->Confirm()->ActiveSelf());
    EXPECT_FALSE(home.Button->Home()->ActiveSelf());
    app.Frames(175);
    EXPECT_EQ(home.Button->State, HomeButton::States::Armed);
    app.Frames(10);
    EXPECT_EQ(home.Button->State, HomeButton::States::Showing);
    EXPECT_TRUE(home.Button->Home()->ActiveSelf());
}

TEST(ShellHome, TwoTapsATenthApartRevertInsteadOfFiring) {
    App app;
    Home home = ShownHomeButton(app);
    app.Tap(home.Pixel);
    app.Frames(2);  // with the tap's own two frames, the second tap comes 0.1 s after the first
    app.Tap(home.Pixel);
    EXPECT_EQ(home.Button->State, HomeButton::States::Showing);
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Content);
}

TEST(ShellHome, ATouchElsewhereRevertsAndStillReachesTheToy) {
    App app;
    Home home = ShownHomeButton(app);
    app.Tap(home.Pixel);
    ASSERT_EQ(home.Button->State, HomeButton::States::Armed);
    int reached = 0;
    auto& toy = Drive::SceneView::FindActiveNode("Wubbin")->AddComponent<KavoTouch::TouchAreaObserver>();
    toy.TouchDownDelegate = [&reached](KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) { ++reached; };
    app.Run("tap Wubbin");
    EXPECT_EQ(home.Button->State, HomeButton::States::Showing);
    EXPECT_EQ(reached, 1);
}

TEST(ShellHome, TwoTapsASecondApartGoHomeToAFreshTitle) {
    App app;
    Home home = ShownHomeButton(app);
    app.Tap(home.Pixel);
    app.Frames(58);
    app.Tap(home.Pixel);
    EXPECT_EQ(home.Button->State, HomeButton::States::Fired);
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::NavigateToProject);
    ASSERT_TRUE(app.Reach("Title"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
    EXPECT_EQ(ProjectNavigator::Instance()->ContentInfo(), nullptr);
    EXPECT_EQ(Engine::Log::ErrorCount(), 0);
}

// Playthrough 4: the back key leaves a content for the title and does nothing while a road runs.
TEST(ShellHome, EscapeInAContentGoesToTheTitleAndDoesNothingDuringARoad) {
    App app;
    app.OpenContent();
    app.Run("back");
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::NavigateToProject);
    app.Frames(5);
    app.Run("back");  // during the road: not queued
    ASSERT_TRUE(app.Reach("Title"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
    app.Frames(60);
    EXPECT_EQ(app.Scene(), "Title");
}

namespace {

/// Counts the phone's requests to go to the background, in place of the bridge's own activity.
void CountRequestsToGoToTheBackground(int& toBack) {
    Engine::Bridge::Get().DefineClass(Engine::Bridge::PLAYER_CLASS).StaticFields["currentActivity"] =
        [&toBack]() -> Engine::BridgeValue {
        auto activity = std::make_shared<Engine::BridgeObject>("Activity");
        activity->DefineMethod("moveTaskToBack", [&toBack](Engine::BridgeArgs) -> Engine::BridgeValue {
            ++toBack;
            return true;
        });
        return activity;
    };
}

}  // namespace

TEST(ShellHome, EscapeOnTheTitleOfASingleContentProjectSendsTheAppToTheBackground) {
    App app;
    // The shipped project holds two contents; with the yard taken out of its list it is a standalone one.
    auto project = KavoApp::Project::ProjectInfo::Instance();
    ASSERT_TRUE(project && project->IsCompositeProject());
    project->m_ContentInfo.resize(1);
    ASSERT_TRUE(project->IsStandaloneProject());
    int toBack = 0;
    // The phone's activity, as the bridge gives it: count the requests to go to the background.
    Engine::Bridge::Get().DefineClass(Engine::Bridge::PLAYER_CLASS).StaticFields["currentActivity"] =
        [&toBack]() -> Engine::BridgeValue {
        auto activity = std::make_shared<Engine::BridgeObject>("Activity");
        activity->DefineMethod("moveTaskToBack", [&toBack](Engine::BridgeArgs) -> Engine::BridgeValue {
            ++toBack;
            return true;
        });
        return activity;
    };
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(10);
    app.Run("back");
    EXPECT_EQ(toBack, 1);
    app.Run("pause\nwait 5\nresume\nwait 5");
    EXPECT_EQ(app.Scene(), "Title");
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
}

TEST(ShellHome, EscapeOnTheTitleOfTheTwoContentProjectDoesNothing) {
    App app;
    int toBack = 0;
    CountRequestsToGoToTheBackground(toBack);
    ASSERT_TRUE(app.Reach("Title"));
    ASSERT_TRUE(KavoApp::Project::ProjectInfo::Instance()->IsCompositeProject());
    app.Frames(10);
    app.Run("back\nwait 30");
    EXPECT_EQ(toBack, 0);
    EXPECT_EQ(app.Scene(), "Title");
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
}
