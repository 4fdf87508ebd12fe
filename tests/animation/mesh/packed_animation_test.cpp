#include <gtest/gtest.h>

#include "animation/mesh/mesh_animation.h"
#include "platform/assets/asset_bundle.h"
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
