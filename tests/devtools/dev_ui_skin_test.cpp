/*
 * Checks the limits a skin applies when its styles are read, and that the overlay and its frame
 * rate window each get a skin from the mounted resources. The second test needs the resources
 * mounted and a display open before it first asks for the overlay.
 */
#include <gtest/gtest.h>

#include "devtools/dev_ui.h"
#include "devtools/dev_ui_skin.h"
#include "devtools/frame_rate_stats_window.h"
#include "platform/assets/resources.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

using namespace KavoDebug;

TEST(DevUISkin, ButtonsAreThirtyTwoHighUnlessFixedAndFontSizesStayInRange) {
    DevUISkin skin;
    // 32 is filled in when the button has no height of its own; the 40 set next passes through
    // unchanged.
    EXPECT_EQ(skin.ButtonStyle().FixedHeight, 32);
    skin.Button.FixedHeight = 40;
    EXPECT_EQ(skin.ButtonStyle().FixedHeight, 40);
    // Font sizes are held between 6 and 30 on reading, so 99 gives 30 and 1 gives 6.
    skin.ConsoleWarning.FontSize = 99;
    skin.ConsoleLog.FontSize = 1;
    EXPECT_EQ(skin.ConsoleStyleFor(Engine::LogType::Warning).FontSize, 30);
    EXPECT_EQ(skin.ConsoleStyleFor(Engine::LogType::Log).FontSize, 6);
}

TEST(DevUISkin, TheOverlayAndTheFrameRateWindowTakeTheBuiltInSkins) {
    std::string error;
    ASSERT_TRUE(Engine::Resources::Mount(PUDLET_BUILD_DATA, &error)) << error;
    Engine::DisplayOptions options;
    options.Hidden = true;
    options.Samples = 0;
    ASSERT_TRUE(Engine::Display::Open(options, &error)) << error;
    DevUI& ui = DevUI::Instance();
    ASSERT_NE(ui.Skin(), nullptr);
    EXPECT_EQ(ui.Skin()->FollowGlyph, "ˇ");
    const ConsoleStyle& warning = ui.ConsoleMessageStyles()[static_cast<size_t>(Engine::LogType::Warning)];
    EXPECT_EQ(warning.Color, ui.Skin()->ConsoleWarning.Color);
    EXPECT_NE(warning.Color, ui.Skin()->ConsoleError.Color);
    Engine::World::Get().Frame(1.0f / 60);  // the windows start
    auto* fps = ui.GetNode().GetComponent<FrameRateStatsWindow>();
    ASSERT_NE(fps, nullptr);
    ASSERT_NE(fps->Skin(), nullptr);
    // The window has a skin of its own and does not borrow the overlay's.
    EXPECT_NE(fps->Skin(), ui.Skin());
    Engine::Display::Close();
}
