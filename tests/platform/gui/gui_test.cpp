#include <gtest/gtest.h>
#include <malloc.h>

#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/render/font.h"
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

struct Line : Component {
    std::string Text;
    void OnGui() override {
        Gui::Begin("Line");
        Gui::Text(Text);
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

// The app speaks nine languages; a log line in any of them shows its own letters, not question marks.
TEST_F(GuiTest, TextsInOtherScriptsBringTheirCharactersIntoTheAtlas) {
    Line& line = Node::Create("Line").AddComponent<Line>();
    const std::u32string characters = U"äßçПривет你好こんにちは中文";
    line.Text = "Grüße, Привет, 你好, こんにちは, 中文";
    Frame();
    EXPECT_TRUE(Gui::CanShow(U'Я'));  // Cyrillic is always there
    Frame();
    for (char32_t character : characters)
        EXPECT_TRUE(Gui::CanShow(character)) << static_cast<uint32_t>(character);
    EXPECT_FALSE(Gui::CanShow(U'한'));  // not met yet
}

// The atlas is laid out from copies of its faces' files: a fallback face of megabytes that adds no glyph is not
// copied, and the copies of the others go once the atlas is built. (Under the sanitizers the heap reads as
// nothing, and only the glyphs are checked.)
TEST_F(GuiTest, TheAtlasKeepsNoCopyOfItsFaces) {
    Line& line = Node::Create("Line").AddComponent<Line>();
    line.Text = "Grüße";
    Frame();
    Frame();
    std::shared_ptr<Font> font = Font::FromNames(Font::DefaultNames(), 15);  // a font of its own: laid out again
    ASSERT_TRUE(font);
    long facesBytes = 0;
    for (size_t face = 0; face < font->FaceCount(); ++face)
        facesBytes += static_cast<long>(font->FaceBytes(face).size());
    auto heap = [] {
        struct mallinfo2 info = mallinfo2();
        return static_cast<long>(info.uordblks + info.hblkhd);
    };
    long before = heap();
    Gui::SetFont(font);
    Frame();
    Frame();
    EXPECT_LT(heap() - before, facesBytes / 4) << font->FaceCount() << " faces of " << facesBytes << " bytes";
    EXPECT_TRUE(Gui::CanShow(U'ß'));
    EXPECT_TRUE(Gui::CanShow(U'Я'));
}
