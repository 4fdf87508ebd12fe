#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "drive/scene_view.h"
#include "platform/device/device.h"
#include "playthroughs/entrances.h"
#include "playthroughs/shell_fixture.h"
#include "pudlet/world/activity_trigger.h"
#include "shell/back_button_controller.h"
#include "shell/home_button.h"

namespace ShellPlay {

/// The nine activities, as their entrances stand along the hub.
inline const std::vector<std::string> ACTIVITIES = {"Drink", "Food",     "Bath",  "Diaper", "Playtime",
                                                    "Dress", "Birthday", "Dance", "Swing"};

constexpr int SETTLE_FRAMES = 120;  // lets what a scene starts in its first seconds come and go

/// Puts away, while it lives, what would lead a finger out of the scene (the home button, the back key, the hub's
/// entrances and the title's start buttons), and brings it back afterwards: the home button springs in again over
/// some frames.
class StayInTheScene {
public:
    StayInTheScene() {
        Engine::World& world = Engine::World::Get();
        for (auto* button : world.FindComponents<KavoApp::HomeButton>()) {
            button->HideImmediate();
            m_HomeButtons.emplace_back(button);
        }
        for (auto* key : world.FindComponents<KavoApp::BackButtonController>())
            Disable(*key);
        for (auto* entrance : world.FindComponents<Pudlet::World::ActivityTrigger>())
            Disable(*entrance);
        for (const char* start : {"StartButton", "YardButton"})
            if (Engine::Node* node = Drive::SceneView::FindActiveNode(start))
                Hide(*node);
    }
    ~StayInTheScene() {
        for (auto& button : m_HomeButtons)
            if (button)
                button->Show();
        for (auto& node : m_Hidden)
            if (node)
                node->SetActive(true);
        for (auto& component : m_Disabled)
            if (component)
                component->SetEnabled(true);
    }

private:
    void Hide(Engine::Node& node) {
        node.SetActive(false);
        m_Hidden.emplace_back(&node);
    }
    void Disable(Engine::Component& component) {
        component.SetEnabled(false);
        m_Disabled.emplace_back(&component);
    }

    std::vector<Engine::Ref<KavoApp::HomeButton>> m_HomeButtons;
    std::vector<Engine::Ref<Engine::Node>> m_Hidden;
    std::vector<Engine::Ref<Engine::Component>> m_Disabled;
};

/// The driver's options for a run on its own seed.
inline Drive::Options Seeded(uint32_t seed) {
    Drive::Options options;
    options.Seed = seed;
    return options;
}

/// The folder that an environment variable names, made when missing; fails the test when it names none. For runs
/// by hand that leave files to look at.
inline void FolderNamedBy(const char* variable, std::filesystem::path& folder) {
    const char* named = std::getenv(variable);
    ASSERT_NE(named, nullptr) << variable << " names no folder";
    folder = named;
    std::filesystem::create_directories(folder);
}

/// The home button, top left: the first tap arms it, the second goes back.
inline void PressHome(App& app) {
    Engine::Vector2 home{80, static_cast<float>(Engine::Device::ScreenSize().y) - 80};
    app.Tap(home);
    app.Frames(20);
    app.Tap(home);
}

/// From the title through the babies' menu into the hub with one of them.
inline void EnterTheHub(App& app) {
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(30);
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("Menu"));
    app.Frames(60);
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
}

/// From the title's second button into the yard.
inline void EnterTheYard(App& app) {
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(30);
    app.Run("tap YardButton");
    ASSERT_TRUE(app.Reach("Yard"));
}

/// From wherever random play left the app back to the title: the error scene by its close button, a content by
/// leaving it.
inline void BackToTheTitle(App& app) {
    using KavoApp::Project::ProjectNavigator;
    using KavoApp::Project::ProjectNavigatorState;
    app.Frames(240);  // a navigation that the last fingers started comes to its end first
    ProjectNavigator* project = ProjectNavigator::Instance();
    if (project->State() == ProjectNavigatorState::Error)
        app.Run("tap NavigateToError/Canvas/Close");
    else if (project->State() == ProjectNavigatorState::Content && project->CanNavigateToProject())
        project->NavigateToProject();
    ASSERT_TRUE(app.Reach("Title"));
}

/// The road through every scene, from the title and back to it, by the app's own buttons: the menu, the hub, each
/// activity and home to the hub, home from the hub to the title, then the yard and the back key. `visit` is called
/// in each scene once it has settled, with the scene's name.
inline void WalkEveryScene(App& app, const std::function<void(const std::string&)>& visit) {
    auto settle = [&](const std::string& scene) {
        app.Frames(SETTLE_FRAMES);
        EXPECT_EQ(app.Scene(), scene);
        if (visit)
            visit(scene);
    };
    settle("Title");
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("Menu"));
    settle("Menu");
    app.Run("tap Tazzle");
    ASSERT_TRUE(app.Reach("World"));
    settle("World");
    for (const std::string& activity : ACTIVITIES) {
        EnterActivity(app, activity);
        if (::testing::Test::HasFatalFailure())
            return;
        settle(activity);
        PressHome(app);
        ASSERT_TRUE(app.Reach("World")) << "no way home from " << activity;
        app.Frames(SETTLE_FRAMES);
    }
    PressHome(app);
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(SETTLE_FRAMES);
    EnterTheYard(app);
    if (::testing::Test::HasFatalFailure())
        return;
    settle("Yard");
    app.Run("back");
    ASSERT_TRUE(app.Reach("Title"));
}

}  // namespace ShellPlay
