/*
 * Checks that a gradient component puts a coloured quad into the MeshRenderer on its node, and
 * that a sky gradient builds a colour ramp texture and passes it on with its progress through the
 * renderer's property block. Both build during a frame, so Frame comes before the checks.
 */
#include <gtest/gtest.h>

#include "foundation/behaviours/gradient.h"
#include "foundation/behaviours/sky_gradient.h"
#include "foundation/scene_fixture.h"
#include "platform/render/mesh_renderer.h"

using namespace Engine;
using FoundationTesting::Frame;
using FoundationTesting::LoadScene;

TEST(Gradient, AQuadShadedTopToBottomOrLeftToRight) {
    Node& node = Node::Create("Sky");
    auto& holder = node.AddComponent<MeshRenderer>();
    auto& gradient = node.AddComponent<KavoUtils::Gradient>();
    gradient.From = Color(1, 0, 0, 1);
    gradient.To = Color(0, 0, 1, 1);
    Frame();
    ASSERT_EQ(holder.GetMesh(), gradient.GetMesh());
    // This reference is used again after the change of orientation: the same mesh is recoloured,
    // not replaced.
    const Mesh& mesh = *holder.GetMesh();
    EXPECT_EQ(mesh.Name(), "Gradient");
    EXPECT_EQ(mesh.Indices(), (std::vector<uint32_t>{0, 1, 2, 0, 2, 3}));
    // Corners 1 and 3 are diagonal, so they differ in either orientation. Turned horizontal, the
    // right corner takes To and the left takes From.
    EXPECT_EQ(mesh.Colors()[1], Color32::From(gradient.From));  // top right
    EXPECT_EQ(mesh.Colors()[3], Color32::From(gradient.To));    // bottom left
    gradient.Orientation = KavoUtils::GradientOrientation::Horizontal;
    Frame();
    EXPECT_EQ(mesh.Colors()[1], Color32::From(gradient.To));
    EXPECT_EQ(mesh.Colors()[3], Color32::From(gradient.From));
}

TEST(SkyGradient, OneRampColumnPerGradientAndAClampedProgress) {
    Node& node = LoadScene(R"({"nodes": [{"name": "Sky", "components": [{"type": "Engine.MeshRenderer"},
        {"type": "KavoUtils.SkyGradient", "fields": {"m_GradientColors": [{}, {}, {}]}}]}]})",
                           "Sky");
    Frame();
    auto& sky = *node.GetComponent<KavoUtils::SkyGradient>();
    ASSERT_NE(sky.ColorRamp(), nullptr);
    // Three listed gradients, even empty ones, give a ramp three pixels wide.
    EXPECT_EQ(sky.ColorRamp()->Width(), 3);
    EXPECT_EQ(sky.ColorRamp()->Height(), 128);
    sky.SetProgress(1.7f);
    EXPECT_EQ(sky.Progress(), 1.0f);
    const MaterialPropertyBlock& block = node.GetComponent<MeshRenderer>()->PropertyBlock();
    EXPECT_EQ(block.GetFloat("_Progress"), 1.0f);
    EXPECT_EQ(block.GetTexture("_MainTex"), sky.ColorRamp());

    Node& bare = Node::Create("Bare");
    auto& lonely = bare.AddComponent<KavoUtils::SkyGradient>();
    Frame();
    EXPECT_EQ(lonely.ColorRamp(), nullptr);  // no renderer, no ramp
}
