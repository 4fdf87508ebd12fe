/*
 * Checks that the composite animation is registered as an asset with its two fields, and that it
 * starts empty and hands back what it was given.
 */
#include <gtest/gtest.h>

#include "animation/audio/composite_animation.h"
#include "platform/scene/type_info.h"

using namespace KavoAnimation;

TEST(CompositeAnimation, PairsOneSoundTimelineWithOneMeshAnimation) {
    const Engine::TypeInfo* type = Engine::TypeRegistry::Find("KavoAnimation.CompositeAnimation");
    ASSERT_NE(type, nullptr);
    EXPECT_TRUE(type->IsAsset);
    ASSERT_NE(type->FindField("m_AudioAnimation"), nullptr);
    ASSERT_NE(type->FindField("m_MeshAnimation"), nullptr);

    CompositeAnimation composite;
    EXPECT_EQ(composite.GetAudioAnimation(), nullptr);
    EXPECT_EQ(composite.GetMeshAnimation(), nullptr);
    auto sounds = std::make_shared<KavoAudio::AudioAnimation>();
    auto frames = std::make_shared<KavoMesh::MeshAnimation>();
    composite.SetAudioAnimation(sounds);
    composite.SetMeshAnimation(frames);
    // Shared pointers compare by address, so this demands the very same object and not an equal
    // copy.
    EXPECT_EQ(composite.GetAudioAnimation(), sounds);
    EXPECT_EQ(composite.GetMeshAnimation(), frames);
}
