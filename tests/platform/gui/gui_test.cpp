#include <gtest/gtest.h>

#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "support/hidden_window.h"

using namespace Engine;

namespace {

struct Panel : Component {
    bool Show = true;
    bool Throw = false;
    int Clicks = 0;
    void OnGui() override {
        if (!Show)
            return;
        Gui::SetNextWindowPos({10, 10});
        Gui::SetNextWindowSize({200, 100});
        Gui::Begin("Panel");
        if (Gui::Button("Press", {180, 40}))
            ++Clicks;
        if (Throw)
            throw std::runtime_error("drawing failed halfway");
        Gui::End();
    }
};

class GuiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Testing::OpenHiddenWindow(320, 240);
        Gui::Install();
    }
    void TearDown() override { Display::Close(); }
    static void Frame() { World::Get().Frame(1.0f / 60); }
};

}  // namespace

TEST_F(GuiTest, DrawsOnlyWhenAWindowIsOpen) {
    Panel& panel = Node::Create("Panel").AddComponent<Panel>();
    Frame();
    Frame();
    EXPECT_GT(Gui::LastVertexCount(), 0);
    panel.Show = false;
    Frame();
    EXPECT_EQ(Gui::LastVertexCount(), 0);
}

TEST_F(GuiTest, ButtonsTakeTouchesWithoutKeepingThemFromTheApp) {
    Panel& panel = Node::Create("Panel").AddComponent<Panel>();
    Frame();
    // The button spans x 20..200, y 40..80 from the top left; touches count from the bottom left.
    Input::Feed({PointerEvent::Kind::Down, 1, {100, 240 - 60}, false});
    Frame();
    EXPECT_EQ(Input::TouchCount(), 1);
    Input::Feed({PointerEvent::Kind::Up, 1, {100, 240 - 60}, false});
    Frame();
    Frame();
    EXPECT_EQ(panel.Clicks, 1);
}

TEST_F(GuiTest, AFailureHalfwayIsLoggedAndTheNextFrameIsNormal) {
    Panel& panel = Node::Create("Panel").AddComponent<Panel>();
    panel.Throw = true;
    int before = Log::ExceptionCount();
    Frame();
    EXPECT_EQ(Log::ExceptionCount(), before + 1);
    panel.Throw = false;
    Frame();
    Frame();
    EXPECT_GT(Gui::LastVertexCount(), 0);
}
