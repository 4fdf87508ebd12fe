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
