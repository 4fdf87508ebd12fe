#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "animation/mesh_sets/mesh_animation_asset.h"
#include "animation/mesh_sets/mesh_animator.h"
#include "animation/mesh_sets/mesh_asset.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/resources.h"
#include "platform/core/data.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"

namespace MeshSetTesting {

inline constexpr const char* WALK_GUID = "3a1c0000000000000000000000000001";
inline constexpr const char* HOP_GUID = "3a1c0000000000000000000000000002";
inline constexpr const char* SPIN_GUID = "3a1c0000000000000000000000000003";
/// In the resource map, but nothing is packed under its name.
inline constexpr const char* LOST_GUID = "3a1c00000000000000000000000000ff";

/// Built-in resources holding three older animations of two frames each (loadable by GUID through the resource
/// map) and the map line of one that is missing; mounted from a folder of the test's own.
class MeshSetWorld {
public:
    MeshSetWorld() {
        auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
        m_Folder = std::filesystem::temp_directory_path() / ("pudlet-" + std::string(test->test_suite_name()) + "-" +
                                                             test->name() + "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_Folder);
        std::filesystem::create_directories(m_Folder);
        Engine::BundleWriter builtIn;
        std::string map = R"({"m_Values": [)";
        const char* guids[] = {WALK_GUID, HOP_GUID, SPIN_GUID};
        const char* names[] = {"Walk", "Hop", "Spin"};
        auto square = std::make_shared<Engine::Mesh>();
        square->SetVertices({{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}});
        square->SetIndices({0, 1, 2, 0, 2, 3});
        Add(builtIn, "Meshes/Square", "3a1c00000000000000000000000000a0", "Engine.Mesh", square->Encode());
        Add(builtIn, "Frames/Square", "3a1c00000000000000000000000000a1", "KavoEngine.MeshAsset",
            Text(
                R"({"m_AnchorPoint": [0.5, 0.5], "m_ContentSize": [2, 2], "m_Mesh": {"guid": "3a1c00000000000000000000000000a0"}})"));
        for (int i = 0; i < 3; ++i) {
            std::string path = std::string("Animations/") + names[i];
            Add(builtIn, path, guids[i], "KavoEngine.MeshAnimationAsset",
                Text(R"({"m_Duration": 0.2, "m_Meshes": [)"
                     R"({"guid": "3a1c00000000000000000000000000a1"}, {"resource": "Frames/Square"}]})"));
            map += Line(guids[i], path) + ",";
        }
        map += Line(LOST_GUID, "Animations/Lost") + "]}";
        Add(builtIn, "ResourceMap", "3a1c00000000000000000000000000b0", "KavoCore.Resources.ResourceMap", Text(map));
        std::string error;
        EXPECT_TRUE(builtIn.Write((m_Folder / "resources.bundle").string(), &error)) << error;
        EXPECT_TRUE(Engine::Resources::Mount(m_Folder.string(), &error)) << error;
        Engine::Paths::SetResources(m_Folder.string());
    }
    ~MeshSetWorld() { std::filesystem::remove_all(m_Folder); }

private:
    static Engine::Bytes Text(std::string_view text) { return Engine::Bytes(text.begin(), text.end()); }
    static std::string Line(const std::string& guid, const std::string& path) {
        return R"({"AssetPath": "Assets/Resources/)" + path + R"(.asset", "Guid": ")" + guid +
               R"(", "AssetBundleName": "", "ResourcePath": ")" + path + R"("})";
    }
    static void Add(Engine::BundleWriter& writer, const std::string& path, const std::string& guid,
                    const std::string& type, Engine::Bytes bytes) {
        std::string error;
        EXPECT_TRUE(writer.AddAsset(path, guid, type, std::move(bytes), &error)) << error;
    }

    std::filesystem::path m_Folder;
};

/// An animation of `frames` frames over `seconds`; frame i's mesh is a square at x = i, so the shown frame can
/// be told by its mesh.
inline std::shared_ptr<KavoEngine::MeshAnimationAsset> Animation(int frames, float seconds) {
    auto animation = std::make_shared<KavoEngine::MeshAnimationAsset>();
    std::vector<std::shared_ptr<KavoEngine::MeshAsset>> meshes;
    for (int i = 0; i < frames; ++i) {
        auto mesh = std::make_shared<Engine::Mesh>();
        auto x = static_cast<float>(i);
        mesh->SetVertices({{x, 0, 0}, {x + 1, 0, 0}, {x + 1, 1, 0}, {x, 1, 0}});
        mesh->SetIndices({0, 1, 2, 0, 2, 3});
        auto frame = std::make_shared<KavoEngine::MeshAsset>();
        frame->SetMesh(mesh);
        meshes.push_back(frame);
    }
    animation->SetMeshes(std::move(meshes));
    animation->SetDuration(seconds);
    return animation;
}

/// An active node with a mesh renderer and an older animator holding the animation directly.
inline KavoEngine::MeshAnimator& AddAnimator(Engine::Node& node,
                                             std::shared_ptr<KavoEngine::MeshAnimationAsset> animation) {
    node.AddComponent<Engine::MeshRenderer>();
    auto& animator = node.AddComponent<KavoEngine::MeshAnimator>();
    animator.SetAnimation(std::move(animation));
    animator.Jump(0);
    return animator;
}

/// Which frame the renderer shows: its mesh's left edge, or -1 for none.
inline int Shown(const KavoEngine::MeshAnimator& animator) {
    auto* renderer = animator.GetComponent<Engine::MeshRenderer>();
    const auto& mesh = renderer ? renderer->GetMesh() : nullptr;
    return mesh ? static_cast<int>(mesh->Vertices()[0].x) : -1;
}

inline void Frame(float seconds = 1.0f / 60.0f) {
    Engine::World::Get().Frame(seconds);
}

}  // namespace MeshSetTesting
