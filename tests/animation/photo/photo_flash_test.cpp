/*
 * Steps a flash frame by frame through its states, from Unknown to White to Fade and then gone,
 * and adds up the time to compare it with the expected lengths. A Ref and a shared material let
 * the test look on after the flash has destroyed itself.
 */
#include "animation/photo/photo_flash.h"

#include <gtest/gtest.h>

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/render_fixture.h"
#include "platform/scene/ref.h"

using namespace KavoPhoto;
using namespace Testing;

// White for 0.05 s over the main camera's whole view, a fade of 0.5 s to nothing, the callback once, then gone.
TEST_F(RenderTest, AFlashCoversTheViewThenFadesAndGoes) {
    int completions = 0;
    PhotoFlash& flash = PhotoFlash::Create(*Cam, 10, [&completions] { ++completions; });
    Engine::Node& node = flash.GetNode();
    EXPECT_EQ(node.Name(), "PhotoFlash");
    EXPECT_EQ(node.Parent(), &Cam->GetNode());
    EXPECT_EQ(flash.State(), PhotoFlashState::Unknown);
    Frame();
    ASSERT_TRUE(flash.Renderer());
    EXPECT_EQ(flash.Renderer()->GetNode().LocalScale(), Vector3(64, 64, 1));
    EXPECT_EQ(flash.State(), PhotoFlashState::White);
    EXPECT_EQ(Pixel(1, 1), (Color32{255, 255, 255, 255}));
    EXPECT_EQ(Pixel(62, 62), (Color32{255, 255, 255, 255}));

    // The Ref turns false once the flash is gone, which ends the fade loop; the material is held
    // separately so its last alpha can still be read.
    Engine::Ref<PhotoFlash> held(&flash);
    std::shared_ptr<Material> material = flash.GetMaterial();
    // Starts at one frame because the Frame above has already run.
    float seconds = 1.0f / 60.0f;
    while (flash.State() == PhotoFlashState::White) {
        Frame();
        seconds += 1.0f / 60.0f;
    }
    EXPECT_NEAR(seconds, 0.05f, 1.5f / 60.0f);
    float previous = 1.0f;
    int brighter = 0;
    while (held && held->State() == PhotoFlashState::Fade) {
        float alpha = material->GetColor().a;
        // Counts the frames on which alpha rose; a steady fade leaves it at zero.
        brighter += alpha > previous;
        previous = alpha;
        Frame();
        seconds += 1.0f / 60.0f;
    }
    EXPECT_EQ(brighter, 0);
    EXPECT_EQ(material->GetColor().a, 0.0f);
    EXPECT_EQ(completions, 1);
    // 0.05 s of white plus 0.5 s of fade, with two and a half frames allowed for rounding up to
    // whole frames.
    EXPECT_NEAR(seconds, 0.55f, 2.5f / 60.0f);
    Frame();
    EXPECT_EQ(Cam->GetNode().ChildCount(), 0u);  // the flash and its quad are gone
    EXPECT_EQ(Pixel(1, 1), BLACK);
    EXPECT_EQ(completions, 1);
}
