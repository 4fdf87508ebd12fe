#include <gtest/gtest.h>

#include "animation/mesh/mesh_animation.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_library.h"
#include "platform/render/mesh.h"

using namespace KavoMesh;

// The packer's output is read back by the runtime types: frames, layers and shared meshes arrive whole.
TEST(PackedAnimation, TheExampleShakeLoadsWithEveryFramesMeshes) {
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(std::string(PUDLET_BUILD_DATA) + "/pudlet_resources", &error);
    ASSERT_TRUE(bundle) << error;
    auto animation = std::dynamic_pointer_cast<MeshAnimation>(
        bundle->LoadAsset("Assets/examples/rattle/ShakeRight.anim", typeid(MeshAnimation), &error));
    ASSERT_TRUE(animation) << error;
    ASSERT_GT(animation->FrameCount(), 1u);
    ASSERT_GT(animation->LayerCount(), 0u);
    EXPECT_GT(animation->FramesPerSecond(), 0);
    EXPECT_TRUE(animation->Version() && !animation->Version()->empty());
    for (int frame = 0; frame < static_cast<int>(animation->FrameCount()); ++frame) {
        auto mesh = animation->GetMesh(frame, 0);
        ASSERT_TRUE(mesh) << "frame " << frame;
        EXPECT_FALSE(mesh->Indices().empty());
    }
}

// Loading an animation reads its frame list only: each mesh is decoded when first asked for, is the one instance
// while something holds it, and goes again once nothing does.
TEST(PackedAnimation, MeshesAreDecodedWhenFirstShownAndFreedWhenNoLongerHeld) {
    std::string error;
    auto bundle = Engine::AssetBundle::LoadFromFile(std::string(PUDLET_BUILD_DATA) + "/pudlet_resources", &error);
    ASSERT_TRUE(bundle) << error;
    auto animation = bundle->LoadAsset<MeshAnimation>("Assets/examples/rattle/ShakeRight.anim");
    ASSERT_TRUE(animation);
    ASSERT_GT(animation->FrameCount(), 1u);
    for (const MeshAnimationFrame& frame : *animation->Frames())
        for (const LazyMesh& mesh : frame.m_Meshes)
            EXPECT_FALSE(mesh.IsLoaded()) << mesh.Guid();

    const LazyMesh& first = (*animation->Frames())[0].m_Meshes[0];
    std::shared_ptr<Engine::Mesh> shown = animation->GetMesh(0, 0);
    ASSERT_TRUE(shown);
    EXPECT_TRUE(first.IsLoaded());
    EXPECT_EQ(animation->GetMesh(0, 0), shown);
    EXPECT_EQ(animation->GetLayer(0)->GetMesh(0), shown);  // the layer's list names the same asset
    const LazyMesh& next = (*animation->Frames())[1].m_Meshes[0];
    if (next.Guid() != first.Guid())
        EXPECT_FALSE(next.IsLoaded());  // decoding one frame decodes no other

    std::vector<Engine::Vector3> vertices = shown->Vertices();
    std::weak_ptr<Engine::Mesh> watch = shown;
    shown.reset();
    Engine::AssetLibrary::ReleaseUnused();
    EXPECT_TRUE(watch.expired());
    EXPECT_FALSE(first.IsLoaded());
    std::shared_ptr<Engine::Mesh> again = animation->GetMesh(0, 0);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->Vertices(), vertices);
    bundle->Unload(true);
}
