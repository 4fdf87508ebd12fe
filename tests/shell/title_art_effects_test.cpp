/*
 * Checks the title screen's effects: a rocking motion whose swing grows with movement, a gradient
 * of colour pairs, and a colour ramp drawn into a texture. The rock and the ramp are loaded from
 * small JSON scenes and advanced by frames, since they do their work in the frame loop. The pair
 * gradient is a plain object and needs no scene.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "foundation/scene_fixture.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/texture.h"
#include "shell/projects/title_art_effects.h"

using namespace KavoApp::Projects;

// A frame of no time used to divide the moved distance by zero and leave the swing NaN for good.
TEST(TitleArtEffects, AFrameOfNoTimeLeavesTheRockAndBobSwingAlone) {
    Engine::Node& art = FoundationTesting::LoadScene(
        R"({"nodes": [{"name": "Boat", "position": [3, 0, 0], "components": [{"type": "Standalone.Title.Effect.BoatRock"}]}]})",
        "Boat");
    auto* rock = art.GetComponent<RotateAndBob>();
    // Two frames are needed: the first is spent on the start step, and only the second measures a
    // distance moved, here over zero time.
    FoundationTesting::Frame(0.0f);
    FoundationTesting::Frame(0.0f);
    EXPECT_EQ(rock->AmpScale(), 1.0f);
    // Ordinary frames follow because a NaN, once in the swing, would carry over from frame to
    // frame and still show here.
    for (int i = 0; i < 120; ++i)
        FoundationTesting::Frame();
    EXPECT_FALSE(std::isnan(rock->AmpScale()));
    EXPECT_FALSE(std::isnan(art.LocalPosition().y));
}

// The boat stands at x = 3, so its first measurement sees a jump of 3 from the origin. The swing
// must rise above 1.1 within the next 30 frames, then come back to within 0.05 of 1 after 1200
// more.
TEST(TitleArtEffects, TheRockSwingsFurtherAfterAJumpAndSettlesBack) {
    Engine::Node& art = FoundationTesting::LoadScene(
        R"({"nodes": [{"name": "Boat", "position": [3, 0, 0], "components": [{"type": "Quazel.RotateAndBob"}]}]})",
        "Boat");
    auto* rock = art.GetComponent<RotateAndBob>();
    FoundationTesting::Frame();  // the start step
    FoundationTesting::Frame();  // measures the jump from the origin
    float peak = 1;
    for (int i = 0; i < 30; ++i) {
        FoundationTesting::Frame();
        peak = std::max(peak, rock->AmpScale());
    }
    EXPECT_GT(peak, 1.1f);
    for (int i = 0; i < 60 * 20; ++i)
        FoundationTesting::Frame();
    EXPECT_NEAR(rock->AmpScale(), 1.0f, 0.05f);
}

// With no pairs the first colour is opaque black. With two pairs, progress 0 to 1 runs from the
// first to the second: at 0.5 the red of the first colour is halfway between 0 and 1, and at 1
// both colours equal the second pair exactly.
TEST(TitleArtEffects, APairGradientBlendsBetweenItsPairs) {
    PairGradient gradient;
    EXPECT_EQ(gradient.Colors().first, Engine::Color(0, 0, 0, 1));
    gradient.Pairs() = {{Engine::Color(0, 0, 0, 1), Engine::Color(1, 1, 1, 1)},
                        {Engine::Color(1, 0, 0, 1), Engine::Color(0, 0, 1, 1)}};
    gradient.SetProgress(0.5f);
    EXPECT_NEAR(gradient.Colors().first.r, 0.5f, 1e-3);
    gradient.SetProgress(1.0f);
    EXPECT_EQ(gradient.Colors().first, Engine::Color(1, 0, 0, 1));
    EXPECT_EQ(gradient.Colors().second, Engine::Color(0, 0, 1, 1));
}

TEST(TitleArtEffects, ARampWithoutGradientsIsOneBlackToWhiteColumn) {
    Engine::Node& art = FoundationTesting::LoadScene(
        R"({"nodes": [{"name": "Sky", "components": [{"type": "Engine.MeshRenderer"}, {"type": "Branding.Yarrup.Gradient"}]}]})",
        "Sky");
    FoundationTesting::Frame();
    auto* ramp = art.GetComponent<RampGradient>();
    auto* texture = dynamic_cast<Engine::Texture2D*>(ramp->ColorRamp().get());
    ASSERT_NE(texture, nullptr);
    EXPECT_EQ(texture->Width(), 1);
    EXPECT_EQ(texture->Height(), RampGradient::GRADIENT_MAX_COLORS);
    // Pixels hold bytes, so black reads 0 in row 0 and white reads 255 in row 127.
    EXPECT_EQ(texture->GetPixel(0, 0).r, 0);
    EXPECT_EQ(texture->GetPixel(0, 127).r, 255);
}
