#include <gtest/gtest.h>

#include "platform/render/display.h"

using namespace Engine;

TEST(Display, OpensHeadlessWithOpenGles3) {
    DisplayOptions options;
    options.Hidden = true;
    options.Width = 320;
    options.Height = 200;
    std::string error;
    ASSERT_TRUE(Display::Open(options, &error)) << error;
    EXPECT_EQ(Display::PixelSize(), Vector2Int(320, 200));
    Display::Close();
}

// The processor fills every sample on a software rasterizer: there the window gets the software count, 0 unless
// asked otherwise; a graphics card keeps the 4x of the options.
TEST(Display, MultisamplesAsTheRendererAffords) {
    struct Case {
        int SoftwareSamples;
        int Expected;
    } cases[] = {{0, 0}, {4, 4}};
    for (const Case& c : cases) {
        DisplayOptions options;
        options.Hidden = true;
        options.Width = 64;
        options.Height = 64;
        options.SoftwareSamples = c.SoftwareSamples;
        std::string error;
        ASSERT_TRUE(Display::Open(options, &error)) << error;
        EXPECT_EQ(Display::Samples(), Display::IsSoftwareRenderer() ? c.Expected : options.Samples);
        Display::Close();
    }
}
