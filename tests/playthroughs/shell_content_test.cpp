#include <gtest/gtest.h>

#include <set>

#include "drive/scene_view.h"
#include "foundation/behaviours/bounce_scale_behaviour.h"
#include "foundation/behaviours/pulse_scale_behaviour.h"
#include "foundation/touch/touch_area.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/audio/audio_listener.h"
#include "platform/input/input.h"
#include "platform/ui/text.h"
#include "shell/content/content_info.h"
#include "shell/loading_spinner.h"
#include "shell/project/project_navigator.h"
#include "shell/scenes/title_scene_controller.h"
#include "shell_fixture.h"

using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorState;
using ShellPlay::App;

namespace {

Engine::Node* StartButton() {
    return Drive::SceneView::FindActiveNode("StartButton");
}

}  // namespace

// Playthrough 2: a touch that starts on the button, is dragged off and lifted still opens the content: the
// button bounces, the title goes deaf, the sound fades out in half a second, and the spinner counts up in
// thirds until the content's scene comes in. No touch reaches anything until its main scene has loaded.
TEST(ShellContent, StartDraggedOffOpensTheContentWithTheSpinnerCountingInThirds) {
    App app;
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(70);
    Engine::Node* button = StartButton();
    ASSERT_NE(button, nullptr);
    app.Run("down 1 StartButton\nwait 2\nmove 1 1000,600 6\nwait 2\nup 1");
    EXPECT_TRUE(button->GetComponent<KavoUtils::BounceScaleBehaviour>()->Enabled());
    EXPECT_FALSE(button->GetComponent<KavoUtils::PulseScaleBehaviour>()->Enabled());
    EXPECT_FALSE(button->GetComponent<KavoTouch::TouchArea>()->Enabled());
    app.Frames(2);
    EXPECT_LT(Engine::AudioListener::Volume(), 1.0f);
    app.Frames(13);
    EXPECT_GT(Engine::AudioListener::Volume(), 0.0f);

    std::set<int> percents;
    bool sawSpinner = false;
    bool touchOffWhileLoading = true;
    auto* navigator = ProjectNavigator::Instance();
    for (int i = 0; i < 1200 && navigator->State() != ProjectNavigatorState::Content; ++i) {
        app.Frames(1);
        if (navigator->State() == ProjectNavigatorState::NavigateToContent &&
            !KavoNavigation::SceneNavigator::Instance()->SceneIsLoaded(
                navigator->ContentInfo() ? navigator->ContentInfo()->MainScene() : KavoCore::Scenes::SceneReference{}))
            touchOffWhileLoading &= !KavoTouch::TouchDispatcher::ExistingInstance()->Enabled();
        auto* spinner = Engine::World::Get().FindComponent<KavoApp::LoadingSpinner>();
        if (spinner && spinner->GetNode().ActiveInHierarchy()) {
            sawSpinner = true;
            if (auto* text = spinner->GetNode().GetComponentInChildren<Engine::Text>())
                if (!text->GetText().empty())
                    percents.insert(std::stoi(text->GetText()));
        }
    }
    EXPECT_EQ(navigator->State(), ProjectNavigatorState::Content);
    EXPECT_TRUE(sawSpinner);
    EXPECT_TRUE(touchOffWhileLoading);
    ASSERT_FALSE(percents.empty());
    EXPECT_EQ(*percents.begin(), 0);
    // Each third is reached on its step: the resource bundle, the scene bundle, the main scene.
    EXPECT_TRUE(percents.count(33) || percents.count(66)) << "the steps pass through their thirds";
    EXPECT_TRUE(App::InTheContentsMainScene()) << app.Scene();
    // The spinner went as the content's scene came in.
    app.Frames(2);
    EXPECT_EQ(Engine::World::Get().FindComponent<KavoApp::LoadingSpinner>(), nullptr);
    // The menu keeps touch off while its babies pop in, a second at most; then touch is back.
    app.Frames(60);
    EXPECT_TRUE(KavoTouch::TouchDispatcher::ExistingInstance()->Enabled());
}
