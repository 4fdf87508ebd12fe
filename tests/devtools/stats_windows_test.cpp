/*
 * Checks the frame rate and memory windows of the developer overlay, along with the byte
 * formatting and clamping they rely on. Those two helpers are tested as plain functions; the rest
 * runs in a hidden 1280 x 720 window, where a first frame lets the overlay add its windows. Tests
 * then enable a window through its GUI client, run frames one by one and read the state. Touches
 * are fed in as pointer events, to see whether the overlay or an observer below it receives them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "devtools/dev_ui.h"
#include "devtools/frame_rate_stats_window.h"
#include "devtools/memory_stats_window.h"
#include "devtools/window_fixture.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/world.h"

using namespace KavoDebug;
using State = FrameRateStatsWindow::SamplingState;

namespace {

// Sets the overlay to scale 1, so that window rectangles can be compared directly with the 1280 x
// 720 screen. The getters below dereference what they find, so they are valid only after the frame
// in SetUp has added the windows.
class StatsWindowsTest : public DevtoolsTesting::WindowTest {
protected:
    void SetUp() override {
        // A fatal failure in a called function returns from that function alone; this macro also
        // stops the set-up here if the window didn't open.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        DevUI::Instance().ScalePopup().SetSelectedIndex(3);  // 1.0x
        Frame();                                             // the overlay starts and adds its windows
    }
    static FrameRateStatsWindow& Fps() { return *DevUI::Instance().GetNode().GetComponent<FrameRateStatsWindow>(); }
    static MemoryStatsWindow& Memory() { return *DevUI::Instance().GetNode().GetComponent<MemoryStatsWindow>(); }
};

/// Notes the touches that reach the app below the overlay.
class AppBelow final : public KavoTouch::ISingleTouchObserver {
public:
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) override {
        // Only beginnings are counted, so a tap that gets through adds one and a tap taken by a
        // window adds none.
        ++Began;
        return true;
    }
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override {}
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override {}
    int Began = 0;
};

/// A tap at a place in GUI units from the top left of the 720-pixel-high screen, over two frames.
void Tap(Engine::Vector2 topLeft) {
    // Pointer events measure y from the bottom, so 680 from the top is fed as 720 - 680 = 40.
    // Press and release go into separate frames, and the pointer number 1 ties them together.
    Engine::Input::Feed({Engine::PointerEvent::Kind::Down, 1, {topLeft.x, 720 - topLeft.y}, false});
    Engine::World::Get().Frame(1.0f / 60);
    Engine::Input::Feed({Engine::PointerEvent::Kind::Up, 1, {topLeft.x, 720 - topLeft.y}, false});
    Engine::World::Get().Frame(1.0f / 60);
}

}  // namespace

TEST(MemoryStatsWindow, ByteFormatPicksTheUnitFromTheMagnitudeFirst) {
    // The unit is chosen before rounding: 1048575 is one byte short of a megabyte, so it stays in
    // kilobytes and then rounds up to 1024 KB. Negative sizes use their magnitude and keep the
    // sign.
    const std::pair<int64_t, const char*> cases[] = {
        {0, "0 B"},          {1023, "1023 B"},     {1024, "1 KB"},          {1536, "1.5 KB"},
        {1572864, "1.5 MB"}, {1048575, "1024 KB"}, {1048576, "1 MB"},       {-1536, "-1.5 KB"},
        {-1, "-1 B"},        {3145728, "3 MB"},    {1099511627776, "1 TB"},
    };
    for (const auto& [bytes, text] : cases)
        EXPECT_EQ(MemoryStatsWindow::ByteFormat(bytes), text) << bytes;
    // The smallest 64-bit value has no positive counterpart in its type, so simply negating it to
    // get the magnitude would overflow.
    EXPECT_EQ(MemoryStatsWindow::ByteFormat(std::numeric_limits<int64_t>::min()), "-8 EB");
}

TEST(StatsWindow, ClampKeepsTheWindowOnScreenAndZeroWinsOnASmallOne) {
    const Engine::Vector2 screen{1280, 720};
    // The furthest corner that fits is 1280 - 300 = 980 and 720 - 100 = 620. On the 200 x 50
    // screen below, those limits turn negative, -100 and -50, and zero is used instead.
    EXPECT_EQ(StatsWindow::Clamped({1200, 700, 300, 100}, screen), (Engine::Rect{980, 620, 300, 100}));
    EXPECT_EQ(StatsWindow::Clamped({-50, -5, 300, 100}, screen), (Engine::Rect{0, 0, 300, 100}));
    EXPECT_EQ(StatsWindow::Clamped({40, 40, 300, 100}, {200, 50}), (Engine::Rect{0, 0, 300, 100}));
}

TEST_F(StatsWindowsTest, FrameRateWarmsUpForAHundredAndOneFramesThenTracksTheMinimum) {
    FrameRateStatsWindow& fps = Fps();
    EXPECT_EQ(fps.State(), State::Unavailable);
    // With no target set, the window reckons with 60 frames a second.
    Engine::Time::SetTargetFrameRate(-1);
    EXPECT_EQ(fps.TargetFrameRate(), 60);
    fps.DebugGUIClient()->SetEnabled(true);
    fps.StartSampling();
    EXPECT_EQ(fps.State(), State::WarmingUp);
    // The minimum starts at infinity, so the first sampled average is lower and replaces it.
    EXPECT_TRUE(std::isinf(fps.MinFPS()));
    // After 101 frames the window is still warming up; the next one moves it to Sampling.
    for (int frame = 0; frame < 101; ++frame)
        Frame();
    EXPECT_EQ(fps.State(), State::WarmingUp);
    Frame();
    EXPECT_EQ(fps.State(), State::Sampling);
    EXPECT_NEAR(fps.AvgFPS(), 60.0f, 0.5f);
    // Every frame so far took 1/60 second, so the lowest average and the current one agree.
    EXPECT_NEAR(fps.MinFPS(), fps.AvgFPS(), 0.01f);
    Frame(0.0f);  // a frame that took no time leaves the average alone
    EXPECT_TRUE(std::isfinite(fps.AvgFPS()));
    fps.StopSampling();
    EXPECT_EQ(fps.State(), State::Done);
    EXPECT_TRUE(fps.HasSampled());
    EXPECT_FALSE(fps.HasStarted());
}

TEST_F(StatsWindowsTest, ClosingTheWindowDuringTheWarmUpEndsItWithNoMinimum) {
    FrameRateStatsWindow& fps = Fps();
    fps.DebugGUIClient()->SetEnabled(true);
    fps.StartSampling();
    Frame();
    // Only one frame of the warm-up has run, so no average was ever compared and the minimum stays
    // infinite.
    fps.DebugGUIClient()->SetEnabled(false);
    Frame();
    EXPECT_EQ(fps.State(), State::Done);
    EXPECT_TRUE(std::isinf(fps.MinFPS()));
}

TEST_F(StatsWindowsTest, TheWindowTakesTouchesOnItselfOnlyWhileShown) {
    FrameRateStatsWindow& fps = Fps();
    EXPECT_EQ(fps.WindowRect(), (Engine::Rect{980, 620, 300, 100}));  // the bottom right of 1280 x 720
    AppBelow app;
    // The observer lives on the test's stack and is registered by address, so it is removed again
    // before the test returns.
    KavoTouch::TouchDispatcher::Instance()->Add(&app, 0, true);
    // The point lies inside the window's rectangle, x 980 to 1280 and y 620 to 720, yet a hidden
    // window must let it through.
    Tap({1100, 680});  // hidden: the app gets it
    EXPECT_EQ(app.Began, 1);
    fps.DebugGUIClient()->SetEnabled(true);
    Frame();
    Frame();  // a window that fits its contents shows from its second frame
    EXPECT_TRUE(fps.IsRegisteredForTouch());
    EXPECT_GT(Engine::Gui::LastVertexCount(), 0);
    Tap({1100, 680});  // on the window
    EXPECT_EQ(app.Began, 1);
    Tap({100, 680});  // beside it
    EXPECT_EQ(app.Began, 2);
    KavoTouch::TouchDispatcher::Instance()->Remove(&app);
}

TEST_F(StatsWindowsTest, AWindowDraggedOffTheScreenComesBack) {
    MemoryStatsWindow& memory = Memory();
    EXPECT_EQ(memory.WindowRect(), (Engine::Rect{0, 0, 300, 200}));
    memory.DebugGUIClient()->SetEnabled(true);
    // Placed here, the window would overhang the right edge by 220 pixels and the bottom by 170.
    // Its final height depends on its contents, so the checks work from the measured rectangle.
    memory.SetWindowRect({1200, 690, 300, 200});
    Frame();
    Frame();
    // It has grown to hold its contents, and stays whole at the bottom right.
    const Engine::Rect rect = memory.WindowRect();
    EXPECT_EQ(rect.Width, 300);
    EXPECT_GE(rect.Height, 200);
    EXPECT_EQ(rect.X, 1280 - rect.Width);
    EXPECT_EQ(rect.Y, 720 - rect.Height);
}

TEST_F(StatsWindowsTest, TestMemoryGrowsByAMegabyteATextureAndUnloadingWaits) {
    MemoryStatsWindow& memory = Memory();
    for (int i = 0; i < 3; ++i)
        memory.Allocate();
    EXPECT_EQ(MemoryStatsWindow::ByteFormat(memory.TestMemoryBytes()), "3 MB");
    memory.Release();
    EXPECT_EQ(MemoryStatsWindow::ByteFormat(memory.TestMemoryBytes()), "0 B");
    memory.UnloadUnusedAssets();
    EXPECT_TRUE(memory.IsUnloading());
    // Unloading is spread over frames. The limit of five makes an unload that never ends fail the
    // test rather than hang it.
    for (int frame = 0; frame < 5 && memory.IsUnloading(); ++frame)
        Frame();
    EXPECT_FALSE(memory.IsUnloading());
}
