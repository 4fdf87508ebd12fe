// Every scene and template the app ships, loaded as it is packed: the fade's veil lies on layer 1, so a camera
// that sees layer 1 would draw it a second time over its own scene.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "content/navigation/fade_transition.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/resources.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"
#include "platform/scene/scene_loader.h"

namespace {

constexpr uint32_t FADE_LAYER_BIT = 1u << 1;

struct Loaded {
    std::string Path;
    std::unique_ptr<Engine::Node> Root;
};

std::vector<Loaded> EverySceneAndTemplate(const std::string& folder) {
    // The content's bundles stay open while its scenes are built, so that their art resolves.
    std::vector<std::shared_ptr<Engine::AssetBundle>> open;
    for (const char* file : {"pudlet_resources", "pudlet_scenes"})
        open.push_back(Engine::AssetBundle::LoadFromFile(folder + "/" + file));
    std::vector<Loaded> all;
    for (const char* file : {"resources.bundle", "pudlet_resources", "pudlet_scenes"}) {
        Engine::BundleReader reader;
        std::string error;
        EXPECT_TRUE(reader.Open(folder + "/" + file, &error)) << file << ": " << error;
        for (const Engine::BundleEntry& entry : reader.Entries()) {
            if (entry.Type != "Engine.Template")
                continue;
            auto bytes = reader.Read(entry);
            auto data = bytes ? Engine::Data::ParseJson(std::string(bytes->begin(), bytes->end())) : std::nullopt;
            EXPECT_TRUE(data) << entry.Path;
            if (!data)
                continue;
            Engine::SceneLoader loader;
            for (auto& root : loader.Build(*data, nullptr, true))
                all.push_back({entry.Path, std::move(root)});
        }
        for (const Engine::BundleScene& scene : reader.Scenes()) {
            auto data = reader.ReadScene(scene.Path, &error);
            EXPECT_TRUE(data) << scene.Path << ": " << error;
            if (!data)
                continue;
            Engine::SceneLoader loader;
            for (auto& root : loader.Build(*data, nullptr, true))
                all.push_back({scene.Path, std::move(root)});
        }
    }
    return all;
}

bool IsTheFadesOwn(const Engine::Camera& camera) {
    return camera.GetNode().GetComponentInParent<KavoNavigation::FadeTransition>(true) != nullptr;
}

}  // namespace

TEST(ShellCameras, NoCameraButTheFadesOwnSeesTheFadesLayer) {
    const std::string data = PUDLET_BUILD_DATA;
    ASSERT_TRUE(std::filesystem::exists(data + "/resources.bundle")) << "the build packs assets/ into " << data;
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(data, &error)) << error;

    std::vector<Loaded> all = EverySceneAndTemplate(data);
    size_t scenes = 0;
    size_t cameras = 0;
    for (const Loaded& loaded : all) {
        scenes += loaded.Path.ends_with(".scene");
        for (Engine::Camera* camera : loaded.Root->GetComponentsInChildren<Engine::Camera>(true)) {
            ++cameras;
            if (!IsTheFadesOwn(*camera)) {
                EXPECT_EQ(camera->CullingMask() & FADE_LAYER_BIT, 0u)
                    << loaded.Path << ": the camera of " << camera->GetNode().Path() << " sees layer 1";
            }
        }
    }
    // The title, the intro, the loading and error scenes, the menu and the hub at the least; and cameras in them.
    EXPECT_GE(scenes, 8u);
    EXPECT_GE(cameras, scenes);
}
