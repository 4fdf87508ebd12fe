// The whole app with the business module over its title: with hosts on a loopback server the launch is counted
// once and the parents' tile slides in; with the default settings nothing is asked of any host and no tile shows.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "business/business_fixture.h"
#include "business/controller.h"
#include "business/native/web_view_panel.h"
#include "business/tiles/button.h"
#include "business/tiles/content.h"
#include "business/tiles/parents.h"
#include "business/tiles/promo.h"
#include "foundation/audio/audio_player.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/audio/audio_listener.h"
#include "platform/audio/audio_source.h"
#include "platform/core/data.h"
#include "platform/scene/node.h"
#include "platform/storage/settings.h"
#include "platform/web/web_request.h"
#include "shell/scenes/title_scene_controller.h"
#include "shell_fixture.h"

using BusinessTesting::BusinessServer;
using BusinessTesting::TrackedEvents;
using KavoBiz::ContentState;
using ShellPlay::App;

namespace {

/// One frame of the app, then a moment of real time for the server's answers.
void FrameAndLetTheServerAnswer(App& app) {
    app.Frames(1);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
}

KavoBiz::Content* ParentsTile() {
    KavoBiz::Controller* business = KavoBiz::Controller::Existing();
    return business && business->GetParents() ? business->GetParents()->GetContent() : nullptr;
}

KavoBiz::Content* PromoTile() {
    KavoBiz::Controller* business = KavoBiz::Controller::Existing();
    return business && business->GetPromo() ? business->GetPromo()->GetContent() : nullptr;
}

/// Frames until the parents' tile has slid in, or at most ten seconds of the app's time.
bool UntilTheParentsTileIsOn(App& app) {
    for (int i = 0; i < 600 && !(ParentsTile() && ParentsTile()->State() == ContentState::On); ++i)
        FrameAndLetTheServerAnswer(app);
    return ParentsTile() && ParentsTile()->State() == ContentState::On;
}

bool Shows(KavoBiz::Content* tile) {
    return tile && (tile->State() == ContentState::TurnOn || tile->State() == ContentState::On);
}

/// Records every request the app makes and answers none of them.
class Requests final : public Engine::WebResponder {
public:
    Engine::WebAnswer Respond(const Engine::WebRequest& request) override {
        Urls.push_back(request.Url());
        Engine::WebAnswer none;
        none.Reached = false;
        none.Error = "no network in this test";
        return none;
    }
    std::vector<std::string> Urls;
};

}  // namespace

// Playthrough 1: "App Started" counts the first launch, and the parents' tile waits for the title, then slides in
// to its corner and stays there.
TEST(ShellBusiness, WithHostsTheLaunchIsCountedOnceAndTheParentsTileSlidesInOverTheTitle) {
    BusinessServer server;
    BusinessTesting::BusinessWorld::UseServer(server);
    App app;
    for (int i = 0; i < 1800 && app.Scene() != "Title"; ++i) {
        ASSERT_TRUE(app.Scene() == "Bootstrap" || app.Scene() == "Intro" || app.Scene() == "Untitled") << app.Scene();
        EXPECT_FALSE(Shows(ParentsTile()));
        FrameAndLetTheServerAnswer(app);
    }
    ASSERT_EQ(app.Scene(), "Title");
    std::vector<float> slide;  // the button's x while the tile turns on
    for (int i = 0; i < 600 && !(ParentsTile() && ParentsTile()->State() == ContentState::On); ++i) {
        if (Shows(ParentsTile()))
            slide.push_back(ParentsTile()->GetButton()->GetNode().LocalPosition().x);
        FrameAndLetTheServerAnswer(app);
    }
    ASSERT_NE(ParentsTile(), nullptr);
    ASSERT_EQ(ParentsTile()->State(), ContentState::On);
    ASSERT_GE(slide.size(), 3u);
    EXPECT_NE(slide.front(), slide.back());
    float x = 0, y = 0;
    ASSERT_TRUE(BusinessTesting::BusinessWorld::ButtonCenter(ParentsTile()->GetNode(), x, y));
    EXPECT_GT(x, 1136.0f / 2);
    EXPECT_LT(x, 1136.0f);
    EXPECT_GT(y, 640.0f / 2);
    EXPECT_LT(y, 640.0f);

    auto started = [&] {
        int count = 0;
        for (const Engine::Data& event : TrackedEvents(server))
            count += event.Get("event").AsString() == "App Started";
        return count;
    };
    for (int i = 0; i < 300 && started() == 0; ++i)
        FrameAndLetTheServerAnswer(app);
    EXPECT_EQ(started(), 1);
    for (const Engine::Data& event : TrackedEvents(server)) {
        // A whole number, as the launch counter is, not 1.0.
        if (event.Get("event").AsString() == "App Started") {
            EXPECT_EQ(event.Get("properties").Get("count").ToJson(), "1");
        }
    }
    EXPECT_EQ(app.Scene(), "Title");
}

// Playthrough 6 over the title: the parents' page stops the music and leaves the start button dead; closing it
// brings the music back from silence over a second, and touch with it.
TEST(ShellBusiness, TheParentsPageSilencesTheTitleAndClosingItBringsMusicAndTouchBack) {
    BusinessServer server;
    BusinessTesting::BusinessWorld::UseServer(server);
    App app;
    ASSERT_TRUE(app.Reach("Title"));
    ASSERT_TRUE(UntilTheParentsTileIsOn(app));
    auto* title = app.Find<KavoApp::TitleSceneController>();
    ASSERT_NE(title, nullptr);
    app.Frames(70);
    ASSERT_NE(title->MusicPlayer(), nullptr);
    ASSERT_TRUE(title->MusicPlayer()->Source().IsPlaying());
    ASSERT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);

    float x = 0, y = 0;
    ASSERT_TRUE(BusinessTesting::BusinessWorld::ButtonCenter(ParentsTile()->GetNode(), x, y));
    app.Tap({x, y});
    KavoBiz::WebViewPanel* panel = KavoBiz::WebViewPanel::Existing();
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->IsShowing());
    EXPECT_FALSE(KavoTouch::TouchDispatcher::Instance()->Enabled());
    app.Frames(2);
    EXPECT_FALSE(title->MusicPlayer()->Source().IsPlaying());
    EXPECT_EQ(Engine::AudioListener::Volume(), 0.0f);
    app.Run("tap StartButton");
    app.Frames(60);
    EXPECT_EQ(app.Scene(), "Title");
    EXPECT_FALSE(KavoApp::Project::ProjectNavigator::ExistingInstance()->IsBusy());

    panel->Close();
    EXPECT_TRUE(KavoTouch::TouchDispatcher::Instance()->Enabled());
    EXPECT_TRUE(title->MusicPlayer()->Source().IsPlaying());
    app.Frames(30);
    float half = Engine::AudioListener::Volume();
    EXPECT_GT(half, 0.0f);
    EXPECT_LT(half, 0.9f);
    app.Frames(40);
    EXPECT_FLOAT_EQ(Engine::AudioListener::Volume(), 1.0f);
    EXPECT_EQ(app.Scene(), "Title");
}

// With no hosts set the app asks nothing of anyone and shows no tile, through the title, a content and back.
TEST(ShellBusiness, WithTheDefaultSettingsNothingIsSentAndNoTileShows) {
    auto requests = std::make_shared<Requests>();
    Engine::WebRequest::SetResponder(requests);
    App app;
    ASSERT_TRUE(app.Reach("Title"));
    ASSERT_NE(KavoBiz::Controller::Existing(), nullptr);
    app.Frames(120);
    EXPECT_FALSE(Shows(ParentsTile()));
    EXPECT_FALSE(Shows(PromoTile()));
    app.Run("tap StartButton");
    auto* navigator = KavoApp::Project::ProjectNavigator::Instance();
    for (int i = 0; i < 1800 && navigator->State() != KavoApp::Project::ProjectNavigatorState::Content; ++i)
        app.Frames(1);
    ASSERT_EQ(navigator->State(), KavoApp::Project::ProjectNavigatorState::Content);
    app.Frames(60);
    EXPECT_FALSE(Shows(ParentsTile()));
    app.Run("back");
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(120);
    EXPECT_FALSE(Shows(ParentsTile()));
    EXPECT_FALSE(Shows(PromoTile()));
    Drive::Result summary = app.Driver->Summary();
    EXPECT_EQ(summary.Errors, 0);
    EXPECT_EQ(summary.Exceptions, 0);
    EXPECT_TRUE(requests->Urls.empty()) << requests->Urls.front();
    Engine::WebRequest::SetResponder(nullptr);
}
