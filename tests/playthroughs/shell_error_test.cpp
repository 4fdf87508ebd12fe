#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "content/bundles/asset_bundle_map.h"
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
using KavoCore::AssetBundles::AssetBundleAdaptorType;
using KavoCore::AssetBundles::AssetBundleMap;
using KavoCore::AssetBundles::AssetBundleMetadata;
using ShellPlay::App;

namespace {

/// The app's bundles, but with the content's resources hosted elsewhere.
void HostTheContent() {
    std::vector<AssetBundleMetadata> entries;
    for (const auto& entry : AssetBundleMap::Instance().AssetBundleNamesToMetadata()) {
        bool hosted = entry->Name() == "pudlet_resources";
        entries.emplace_back(entry->Name(), entry->Hash(), entry->Crc(), hosted ? "pudlet/v1" : entry->Path(),
                             hosted ? AssetBundleAdaptorType::HostedAssetBundle : entry->AdaptorType());
    }
    AssetBundleMap::Instance() = AssetBundleMap(entries);
}

std::string Message() {
    Engine::Node* node = Drive::SceneView::FindActiveNode("NavigateToError/Canvas/Message");
    return node ? node->GetComponent<Engine::Text>()->GetText() : "(no message)";
}

/// A copy of the shipped bundles in a folder of their own, so that one can be spoilt and mended.
struct ShippedCopy {
    fs::path Folder = fs::temp_directory_path() / ("pudlet-shipped-" + std::to_string(::getpid()));
    fs::path Original = Engine::Paths::Resources();
    ShippedCopy() {
        fs::create_directories(Folder);
        for (const char* name : {"pudlet_resources", "pudlet_scenes"})
            fs::copy_file(Original / name, Folder / name, fs::copy_options::overwrite_existing);
        Engine::Paths::SetResources(Folder.string());
    }
    ~ShippedCopy() {
        Engine::Paths::SetResources(Original.string());
        fs::remove_all(Folder);
    }
    void Spoil() { std::ofstream(Folder / "pudlet_resources", std::ios::binary) << "not a bundle"; }
    void Mend() {
        fs::copy_file(Original / "pudlet_resources", Folder / "pudlet_resources", fs::copy_options::overwrite_existing);
    }
};

void PressStartAndReachTheErrorScene(App& app) {
    App::OpenOnThePlayroom();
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
    ShippedCopy shipped;
    shipped.Spoil();
    PressStartAndReachTheErrorScene(app);
    EXPECT_EQ(ProjectNavigator::Instance()->Error(), ProjectNavigatorError::OdrErrorUnknown);
    EXPECT_EQ(Message(), "Something went wrong. Please try again!");
    shipped.Mend();
    app.Frames(20);
    app.Run("tap NavigateToError/Canvas/Retry");
    ASSERT_TRUE(app.Reach("Menu"));
    EXPECT_EQ(ProjectNavigator::Instance()->State(), ProjectNavigatorState::Content);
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
    EXPECT_EQ(ProjectNavigator::Instance()->ContentInfo(), nullptr);
}
