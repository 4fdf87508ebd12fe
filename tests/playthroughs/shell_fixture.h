#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "content/bundles/asset_bundle_map.h"
#include "content/navigation/scene_navigator.h"
#include "content/resources/scene_map.h"
#include "drive/driver.h"
#include "drive/script.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"
#include "shell/content/content_info.h"
#include "shell/project/project_info.h"
#include "shell/project/project_navigator.h"

namespace ShellPlay {

/// The app's bundles, but with the content's resources hosted by the bundle host, under "pudlet/v1".
inline void HostTheContent() {
    using namespace KavoCore::AssetBundles;
    std::vector<AssetBundleMetadata> entries;
    for (const auto& entry : AssetBundleMap::Instance().AssetBundleNamesToMetadata()) {
        bool hosted = entry->Name() == "pudlet_resources";
        entries.emplace_back(entry->Name(), entry->Hash(), entry->Crc(), hosted ? "pudlet/v1" : entry->Path(),
                             hosted ? AssetBundleAdaptorType::HostedAssetBundle : entry->AdaptorType());
    }
    AssetBundleMap::Instance() = AssetBundleMap(entries);
}

/// A copy of the shipped bundles in a folder of their own, so that one can be spoilt and mended.
struct ShippedCopy {
    std::filesystem::path Folder =
        std::filesystem::temp_directory_path() / ("pudlet-shipped-" + std::to_string(::getpid()));
    std::filesystem::path Original = Engine::Paths::Resources();

    ShippedCopy() {
        std::filesystem::create_directories(Folder);
        for (const char* name : {"resources.bundle", "pudlet_resources", "pudlet_scenes"})
            std::filesystem::copy_file(Original / name, Folder / name,
                                       std::filesystem::copy_options::overwrite_existing);
        Engine::Paths::SetResources(Folder.string());
    }
    ~ShippedCopy() {
        Engine::Paths::SetResources(Original.string());
        std::filesystem::remove_all(Folder);
    }
    void Spoil() { std::ofstream(Folder / "pudlet_resources", std::ios::binary) << "not a bundle"; }
    void Mend() {
        std::filesystem::copy_file(Original / "pudlet_resources", Folder / "pudlet_resources",
                                   std::filesystem::copy_options::overwrite_existing);
    }
};

/// The whole app from its first scene, headless on the driver's clock of a 60th of a second a frame.
struct App {
    std::unique_ptr<Drive::Driver> Driver;

    explicit App(const Drive::Options& options = {}) {
        std::string error;
        Driver = Drive::Driver::Open(options, error);
        EXPECT_TRUE(Driver) << error;
    }

    /// Runs script lines; a failing line fails the test.
    void Run(const std::string& lines) {
        std::ostringstream out;
        Drive::Result result = Driver->Run(Drive::Script::Parse(lines), out);
        EXPECT_TRUE(result.Failure.empty()) << result.Failure;
    }

    void Frames(int count) { Driver->Wait(count); }

    std::string Scene() const { return Engine::World::Get().ActiveScene().Name(); }

    /// Steps until the named scene is active and both navigators are idle.
    bool Reach(const std::string& scene, int limit = 1800) {
        for (int i = 0; i < limit; ++i) {
            auto* project = KavoApp::Project::ProjectNavigator::ExistingInstance();
            if (Scene() == scene && project && project->IsReady())
                return true;
            Driver->Step();
        }
        ADD_FAILURE() << "never reached " << scene << "; the active scene is " << Scene();
        return false;
    }

    template <class T>
    T* Find() const {
        return Engine::World::Get().FindComponent<T>();
    }

    /// Where a node is on screen, seen through the given camera.
    static Engine::Vector2 OnScreen(const Engine::Node& node, const Engine::Camera& camera) {
        Engine::Vector3 point = camera.WorldToScreenPoint(node.Position());
        return {point.x, point.y};
    }

    void Tap(Engine::Vector2 pixel) {
        Drive::At at;
        at.Pixel = pixel;
        EXPECT_EQ(Driver->Tap(at), "");
    }

    /// Steps until the project navigator has opened a content and is idle again.
    bool ReachContent(int limit = 1800) {
        using KavoApp::Project::ProjectNavigatorState;
        for (int i = 0; i < limit; ++i) {
            auto* project = KavoApp::Project::ProjectNavigator::ExistingInstance();
            if (project && project->State() == ProjectNavigatorState::Content && project->IsReady())
                return true;
            Driver->Step();
        }
        ADD_FAILURE() << "no content opened; the active scene is " << Scene();
        return false;
    }

    /// Whether the scene navigator's current scene is the open content's main scene.
    static bool InTheContentsMainScene() {
        auto* project = KavoApp::Project::ProjectNavigator::ExistingInstance();
        auto* scenes = KavoNavigation::SceneNavigator::Instance();
        return project && project->ContentInfo() && scenes->CurrentScene() == project->ContentInfo()->MainScene();
    }

    /// Opens the title, waits for its music, and presses start.
    void OpenContent() {
        ASSERT_TRUE(Reach("Title"));
        Frames(30);
        Run("tap StartButton");
        ASSERT_TRUE(ReachContent());
    }
};

}  // namespace ShellPlay
