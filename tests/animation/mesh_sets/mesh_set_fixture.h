#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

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
#include "support/temp_folder.h"

namespace MeshSetTesting {

inline constexpr const char* WALK_GUID = "3a1c0000000000000000000000000001";
inline constexpr const char* HOP_GUID = "3a1c0000000000000000000000000002";
inline constexpr const char* SPIN_GUID = "3a1c0000000000000000000000000003";
/// In the resource map, but nothing is packed under its name.
inline constexpr const char* LOST_GUID = "3a1c00000000000000000000000000ff";

/// Built-in resources holding three older animations of two frames each, packed by the build from
/// `fixture/` (loadable by GUID through the resource map), and the map line of one that is missing; mounted from
/// a folder of the test's own.
class MeshSetWorld {
public:
    MeshSetWorld() {
        std::string error;
        Engine::BundleReader packed;
        EXPECT_TRUE(packed.Open(std::string(PUDLET_MESH_SET_FIXTURE) + "/resources.bundle", &error)) << error;
        Engine::BundleWriter builtIn;
        for (const Engine::BundleEntry& entry : packed.Entries()) {
            std::optional<Engine::Bytes> bytes = packed.Read(entry, &error);
            EXPECT_TRUE(bytes) << entry.Path << ": " << error;
            if (entry.Path == "ResourceMap")
                bytes = WithLostLine(*bytes);
            EXPECT_TRUE(builtIn.AddAsset(entry.Path, entry.Guid, entry.Type, bytes.value_or(Engine::Bytes{}), &error))
                << error;
        }
        EXPECT_TRUE(builtIn.Write(m_Folder / "resources.bundle", &error)) << error;
        EXPECT_TRUE(Engine::Resources::Mount(m_Folder.Path().string(), &error)) << error;
        Engine::Paths::SetResources(m_Folder.Path().string());
    }

private:
    /// The packed map with one more line, for an asset that nothing packed.
    static Engine::Bytes WithLostLine(const Engine::Bytes& bytes) {
        auto map = Engine::Data::ParseJson(std::string(bytes.begin(), bytes.end()));
        EXPECT_TRUE(map);
        if (!map)
            return bytes;
        Engine::Data line = Engine::Data::MakeObject();
        line["AssetPath"] = "Assets/Builtin/Resources/Animations/Lost.meshset";
        line["Guid"] = LOST_GUID;
        line["AssetBundleName"] = "";
        line["ResourcePath"] = "Animations/Lost";
        (*map)["m_Values"].Append(std::move(line));
        std::string text = map->ToJson();
        return Engine::Bytes(text.begin(), text.end());
    }

    Testing::TempFolder m_Folder;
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
