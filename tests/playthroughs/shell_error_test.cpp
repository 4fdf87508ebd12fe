/*
 * Drives the whole app from the title into a content that cannot open, and checks the navigator's
 * error code along with the words on the error scene. Two tests get there through a hosted bundle
 * and a reachability setting, two through a spoilt copy of a shipped bundle. The fault is set up
 * after the app opens and before start is tapped, since the tap begins the load.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "drive/scene_view.h"
#include "platform/device/device.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/ui/text.h"
#include "shell/project/project_navigator.h"
#include "shell_fixture.h"

namespace fs = std::filesystem;
using KavoApp::Project::ProjectNavigator;
using KavoApp::Project::ProjectNavigatorError;
using KavoApp::Project::ProjectNavigatorState;
using ShellPlay::App;
using ShellPlay::HostTheContent;
using ShellPlay::ShippedCopy;

namespace {

// A missing node gives a placeholder text, so the comparison fails readably instead of
// dereferencing null.
std::string Message() {
    Engine::Node* node = Drive::SceneView::FindActiveNode("NavigateToError/Canvas/Message");
    return node ? node->GetComponent<Engine::Text>()->GetText() : "(no message)";
}

// ASSERT_TRUE needs a void function and leaves only this helper, so after a fatal failure the
// calling test still runs its own checks.
void PressStartAndReachTheErrorScene(App& app) {
    ASSERT_TRUE(app.Reach("Title"));
    app.Frames(10);
    app.Run("tap StartButton");
    ASSERT_TRUE(app.Reach("NavigateToError"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Error);
}

}  // namespace

// Playthrough 5: a hosted bundle while offline, and on the carrier's network with downloads kept to Wi-Fi.
TEST(ShellError, AHostedBundleOfflineSaysThereIsNoInternet) {
    App app;
    HostTheContent();
    Engine::Device::SetReachability(Engine::NetworkReachability::NotReachable);
    PressStartAndReachTheErrorScene(app);
    EXPECT_EQ(ProjectNavigator::Instance()->Error(), ProjectNavigatorError::OdrErrorNoInternet);
    EXPECT_EQ(Message(), "Oops. No internet connection!");
}

TEST(ShellError, AHostedBundleOnTheCarrierNetworkAsksForWiFi) {
    App app;
    HostTheContent();
    Engine::Device::SetReachability(Engine::NetworkReachability::ViaCarrierDataNetwork);
    PressStartAndReachTheErrorScene(app);
    EXPECT_EQ(ProjectNavigator::Instance()->Error(), ProjectNavigatorError::OdrErrorNoWiFi);
    EXPECT_EQ(Message(), "Please turn on WiFi to continue downloading!");
}

TEST(ShellError, ACorruptShippedBundleAsksToTryAgainAndRetryOpensItOnceMended) {
    App app;
    // Declared after the app, so it is destroyed first: the resources path is restored and the
    // folder removed while the app still exists.
    ShippedCopy shipped;
    shipped.Spoil();
    PressStartAndReachTheErrorScene(app);
    EXPECT_EQ(ProjectNavigator::Instance()->Error(), ProjectNavigatorError::OdrErrorUnknown);
    EXPECT_EQ(Message(), "Something went wrong. Please try again!");
    // The good file must be back before Retry is tapped, because the retry loads the bundle again.
    shipped.Mend();
    app.Frames(20);
    app.Run("tap NavigateToError/Canvas/Retry");
    ASSERT_TRUE(app.ReachContent());
    EXPECT_TRUE(App::InTheContentsMainScene()) << app.Scene();
}

TEST(ShellError, CloseReturnsToTheTitle) {
    App app;
    ShippedCopy shipped;
    shipped.Spoil();
    PressStartAndReachTheErrorScene(app);
    app.Frames(20);
    app.Run("tap NavigateToError/Canvas/Close");
    ASSERT_TRUE(app.Reach("Title"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Project);
    // Going back to the title also drops the content that failed to open.
    EXPECT_EQ(ProjectNavigator::Instance()->ContentInfo(), nullptr);
}
