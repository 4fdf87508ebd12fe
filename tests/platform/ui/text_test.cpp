/*
 * Renders a two-coloured label through a camera canvas, counts pixels by colour and place, then
 * checks the preferred sizes that layout relies on. The drawing part needs Frame() before the
 * target is read back; the measuring part follows directly from changes to the rectangle.
 */
#include "platform/ui/text.h"

#include <gtest/gtest.h>

#include "platform/render/render_fixture.h"
#include "platform/ui/canvas.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

using namespace Engine;
using Testing::RenderTest;

TEST_F(RenderTest, UiTextDrawsInItsRectangleAndSizesItselfForLayout) {
    Node& root = Node::Create("Canvas");
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(Cam);
    canvas.SetPlaneDistance(5);
    Node& node = Node::Create("Label", &root);
    RectTransform& rect = node.AddComponent<RectTransform>();
    // Anchors and pivot at the lower left put the rectangle at pixels 4 to 60.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({4, 4});
    rect.SetSizeDelta({56, 56});
    Text& text = node.AddComponent<Text>();
    text.SetFontSize(14);
    text.SetColor({0, 1, 0, 1});
    text.SetAlignment(TextAnchor::LowerLeft);
    // The tag colours "Ab" red, and the rest keeps the green set above.
    text.SetText("<color=#FF0000FF>Ab</color> cd");
    Frame();
    SavePng("/tmp/pudlet_ui_text.png");
    Texture2D image;
    Target->ReadPixels(image);
    int red = 0, green = 0, above = 0;
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) {
            Color32 c = image.GetPixel(x, y);
            // Each comparison adds 0 or 1. The thresholds leave out dim, blended edge pixels.
            red += c.r > 150 && c.g < 80;
            green += c.g > 150 && c.r < 80;
            above += y > 24 && (c.r > 40 || c.g > 40);
        }
    EXPECT_GT(red, 15);
    EXPECT_GT(green, 15);
    EXPECT_EQ(above, 0);  // set at the bottom of its rectangle
    EXPECT_EQ(text.SharedMaterial()->MainTexture(), Font::Default(14)->Atlas());

    // Preferred width is the unwrapped line; wrapped into a narrow rectangle it grows taller.
    float oneLine = text.PreferredHeight();
    EXPECT_GT(text.PreferredWidth(), 20);
    EXPECT_LT(text.PreferredWidth(), 56);
    // The width is measured before the rectangle shrinks. At 60 percent of it the line has to
    // break.
    rect.SetSizeDelta({text.PreferredWidth() * 0.6f, 56});
    EXPECT_GT(text.PreferredHeight(), oneLine * 1.5f);
    // The rectangle is still narrow, so the single line height comes from wrapping being off.
    text.SetWrapping(false);
    EXPECT_FLOAT_EQ(text.PreferredHeight(), oneLine);
}
