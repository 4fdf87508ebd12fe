#include <gtest/gtest.h>

#include "animation/mesh/mesh_animation.h"
#include "animation/mesh/mesh_animation_warmer.h"
#include "platform/assets/asset_bundle.h"
#include "platform/assets/asset_library.h"
#include "platform/render/mesh.h"
#include "platform/scene/world.h"

using namespace KavoMesh;

namespace {

class MeshWarming : public ::testing::Test {
protected:
    void SetUp() override {
        std::string error;
        m_Bundle = Engine::AssetBundle::LoadFromFile(std::string(PUDLET_BUILD_DATA) + "/pudlet_resources", &error);
        ASSERT_TRUE(m_Bundle) << error;
        m_Right = m_Bundle->LoadAsset<MeshAnimation>("Assets/examples/rattle/ShakeRight.anim");
        m_Left = m_Bundle->LoadAsset<MeshAnimation>("Assets/examples/rattle/ShakeLeft.anim");
        ASSERT_TRUE(m_Right && m_Left);
    }
    void TearDown() override {
        if (m_Bundle)
            m_Bundle->Unload(true);
    }

    static std::vector<const LazyMesh*> Meshes(const MeshAnimation& animation) {
        std::vector<const LazyMesh*> meshes;
        for (const MeshAnimationFrame& frame : *animation.Frames())
            for (const LazyMesh& mesh : frame.m_Meshes)
                meshes.push_back(&mesh);
        return meshes;
    }

    std::shared_ptr<Engine::AssetBundle> m_Bundle;
    std::shared_ptr<MeshAnimation> m_Right, m_Left;
};

}  // namespace

// Decoding goes frame by frame across the animations, so that one cut short still has every opening frame; an
// animation named twice counts once.
TEST_F(MeshWarming, DecodesTheAnimationsFramesInTheOrderTheyFirstShow) {
    MeshWarmUp warmUp({m_Right, m_Left, m_Right, nullptr});
    EXPECT_EQ(warmUp.MeshCount(), Meshes(*m_Right).size() + Meshes(*m_Left).size());
    EXPECT_FALSE(warmUp.IsDone());

    ASSERT_TRUE(warmUp.DecodeNext());
    EXPECT_TRUE((*m_Right->Frames())[0].m_Meshes[0].IsLoaded());
    EXPECT_FALSE((*m_Left->Frames())[0].m_Meshes[0].IsLoaded());
    ASSERT_TRUE(warmUp.DecodeNext());
    EXPECT_TRUE((*m_Left->Frames())[0].m_Meshes[0].IsLoaded());
    EXPECT_FALSE((*m_Right->Frames())[1].m_Meshes[0].IsLoaded());
    EXPECT_NEAR(warmUp.Progress(), 2.0f / static_cast<float>(warmUp.MeshCount()), 1e-6f);
}

// The warmer works through a warm-up over frames; its meshes then outlast the release of unused assets that a
// navigation makes, for as long as the warm-up is held, and go once it is let go.
TEST_F(MeshWarming, AWarmUpIsDecodedOverFramesAndHeldWhileItsOwnerHoldsIt) {
    MeshAnimationWarmer* warmer = MeshAnimationWarmer::Instance();
    ASSERT_TRUE(warmer);
    std::shared_ptr<MeshWarmUp> warmUp = warmer->WarmUp({m_Right, m_Left});
    for (int frame = 0; frame < 1000 && !warmUp->IsDone(); ++frame)
        Engine::World::Get().Frame(1.0f / 60.0f);
    ASSERT_TRUE(warmUp->IsDone());
    EXPECT_EQ(warmUp->Progress(), 1.0f);
    Engine::World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(warmer->PendingCount(), 0u);

    Engine::AssetLibrary::ReleaseUnused();
    for (const MeshAnimation* animation : {m_Right.get(), m_Left.get()})
        for (const LazyMesh* mesh : Meshes(*animation))
            EXPECT_TRUE(mesh->IsLoaded()) << mesh->Guid();

    warmUp.reset();
    Engine::AssetLibrary::ReleaseUnused();
    for (const LazyMesh* mesh : Meshes(*m_Right))
        EXPECT_FALSE(mesh->IsLoaded()) << mesh->Guid();
}

// A warm-up let go halfway stops: the warmer forgets it and nothing more is decoded for it.
TEST_F(MeshWarming, AWarmUpLetGoBeforeItIsDoneStops) {
    MeshAnimationWarmer* warmer = MeshAnimationWarmer::Instance();
    ASSERT_TRUE(warmer);
    warmer->WarmUp({m_Right, m_Left});  // dropped at once
    EXPECT_EQ(warmer->PendingCount(), 1u);
    Engine::World::Get().Frame(1.0f / 60.0f);
    EXPECT_EQ(warmer->PendingCount(), 0u);
    for (const LazyMesh* mesh : Meshes(*m_Right))
        EXPECT_FALSE(mesh->IsLoaded()) << mesh->Guid();
}
