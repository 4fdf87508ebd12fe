#include <gtest/gtest.h>

#include <filesystem>

#include "devtools/dev_ui.h"
#include "drive/scene_view.h"
#include "platform/core/log.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/storage/preferences.h"
#include "shell_fixture.h"
#include "support/child_process.h"

namespace fs = std::filesystem;
using KavoDebug::DevUI;
using KavoDebug::DevUIState;
using KavoDebug::WindowLocation;

namespace {

constexpr int WIDTH = 1280;
constexpr int HEIGHT = 720;
constexpr int FPS = 60;

/// The whole app at 1280 x 720, with the overlay's buttons pressed where they show.
struct OverlayApp : ShellPlay::App {
    explicit OverlayApp(const std::string& dataFolder = {}) : App(Options(dataFolder)) {}

    static Drive::Options Options(const std::string& dataFolder) {
        Drive::Options options;
        options.App.Width = WIDTH;
        options.App.Height = HEIGHT;
        options.App.DataFolder = dataFolder;
        return options;
    }

    static DevUI& Overlay() { return DevUI::Instance(); }

    static std::string PageName() {
        const DevUI& ui = Overlay();
        return ui.Pages().at(static_cast<size_t>(ui.CurrentPageIndex()))->Name;
    }

    /// Taps a GUI item by its label or id path, as the last frame showed it; fails when none is in sight.
    void Press(const std::string& label) {
        std::optional<Engine::Gui::ShownItem> item = Engine::Gui::FindShownItem(label);
        ASSERT_TRUE(item) << "no GUI item " << label;
        ASSERT_GT(item->Visible.Width * item->Visible.Height, 0) << label << " is out of sight";
        Engine::Vector2 centre = item->Visible.Center();
        Tap({centre.x, HEIGHT - centre.y});
        Frames(2);
    }

    /// Opens a drop-down by its id and picks an item of its list.
    void Choose(const std::string& popup, const std::string& item) {
        std::optional<Engine::Gui::ShownItem> button;
        for (const std::string& label : Labels(popup))
            if ((button = Engine::Gui::FindShownItem(label)))
                break;
        ASSERT_TRUE(button) << "no drop-down " << popup;
        Press(button->Path);
        Press(item);
    }

    /// The labels a drop-down's button may show: "<id>/<choice>  v" for each choice it could have.
    static std::vector<std::string> Labels(const std::string& popup) {
        std::vector<std::string> labels;
        for (const char* choice : {"Settings", "External", "Console", "Crash Test", "Default", "0.5x",     "0.8x",
                                   "1.0x",     "1.5x",     "2.0x",    "3.0x",       "4.0x",    "Top",      "Bottom",
                                   "Left",     "Right",    "None",    "Exceptions", "Errors",  "Warnings", "Messages"})
            labels.push_back(popup + "/" + choice + "  v");
        return labels;
    }

    /// Holds a finger on the overlay's hidden square, the top left 90 pixels, for so many frames.
    void Hold(int frames) {
        Run("down 1 40," + std::to_string(HEIGHT - 40));
        Frames(frames);
        Run("up 1");
        Frames(1);
    }
};

std::string LevelOf(const std::string& group) {
    const KavoDebug::ConsoleMessageGroup* found = DevUI::Instance().FindGroup(group);
    return found ? std::to_string(static_cast<int>(found->ToastLevel())) : "no group";
}

/// The toast button shown last frame, if any.
std::optional<Engine::Gui::ShownItem> ShownToast() {
    for (const Engine::Gui::ShownItem& item : Engine::Gui::ShownItems())
        if (item.Path.starts_with("toast"))
            return item;
    return std::nullopt;
}

bool Toasting(const std::string& text) {
    for (const KavoDebug::ConsoleMessage& message : DevUI::Instance().ToastMessages())
        if (message.Message == text)
            return true;
    return false;
}

bool FullyShown(const std::string& label) {
    std::optional<Engine::Gui::ShownItem> item = Engine::Gui::FindShownItem(label);
    return item && item->Visible == item->Area;
}

}  // namespace

// Playthrough: the hidden overlay opens only after a 20 s hold, then shows its pages, docks, scales, fills the
// screen, folds to a strip and closes; afterwards a short hold opens it again.
TEST(DevtoolsOverlay, OpensAfterALongHoldThenDocksScalesAndFolds) {
    OverlayApp app;
    DevUI& ui = OverlayApp::Overlay();
    ASSERT_TRUE(app.Reach("Title"));
    ASSERT_EQ(ui.State(), DevUIState::Hidden);

    // The hold: the app sees the finger all along, and only past 20 s does ":-)" show.
    app.Run("down 1 40," + std::to_string(HEIGHT - 40));
    app.Frames(19 * FPS);
    EXPECT_EQ(ui.State(), DevUIState::Hidden);
    EXPECT_EQ(Engine::Input::TouchCount(), 1);
    app.Frames(FPS + 10);
    EXPECT_EQ(ui.State(), DevUIState::Button);
    app.Run("up 1");
    app.Frames(FPS * 2);
    EXPECT_EQ(ui.State(), DevUIState::Button);  // ":-)" stays for 3 s
    app.Press(":-)");
    ASSERT_EQ(ui.State(), DevUIState::Visible);
    EXPECT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{0, 0, WIDTH, HEIGHT / 2}));
    EXPECT_EQ(OverlayApp::PageName(), "Settings");

    for (const char* page : {"External", "Console", "Crash Test", "Settings"}) {
        app.Choose("pages", page);
        EXPECT_EQ(OverlayApp::PageName(), page);
    }

    // A tap on the window stays in it; the same tap with the window full screen never reaches the start button.
    app.Press("Full");
    EXPECT_TRUE(ui.IsFullScreen());
    EXPECT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{0, 0, WIDTH, HEIGHT}));
    app.Run("tap StartButton");
    app.Frames(FPS);
    EXPECT_EQ(app.Scene(), "Title");
    app.Press("Full");
    EXPECT_FALSE(ui.IsFullScreen());

    app.Choose("dock", "Right");
    EXPECT_EQ(ui.WindowDockLocation(), WindowLocation::Right);
    EXPECT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{WIDTH / 2, 0, WIDTH / 2, HEIGHT}));
    app.Choose("scale", "2.0x");
    EXPECT_EQ(ui.Scale(), 2.0f);
    app.Frames(2);
    // Docked right at twice the size, the header row still shows whole.
    for (const char* item : {"Full", "Minimize", "Close"})
        EXPECT_TRUE(FullyShown(item)) << item << " is cut off";
    app.Press("Full");
    EXPECT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{0, 0, WIDTH, HEIGHT}));
    app.Press("Full");

    // Folded to a strip, the last two messages show until they are 15 s old.
    app.Press("Minimize");
    ASSERT_EQ(ui.State(), DevUIState::Minimized);
    Engine::Log::Info("strip one");
    Engine::Log::Info("strip two");
    app.Frames(2);
    EXPECT_TRUE(Engine::Gui::FindShownItem("strip one"));
    EXPECT_TRUE(Engine::Gui::FindShownItem("strip two"));
    app.Frames(14 * FPS);
    EXPECT_TRUE(Engine::Gui::FindShownItem("strip two"));
    app.Frames(FPS + 10);
    EXPECT_FALSE(Engine::Gui::FindShownItem("strip two"));
    app.Press("Restore");
    EXPECT_EQ(ui.State(), DevUIState::Visible);
    app.Press("Close");
    EXPECT_EQ(ui.State(), DevUIState::Hidden);

    app.Hold(FPS * 8 / 10 + 2);
    EXPECT_EQ(ui.State(), DevUIState::Button);

    // With the window over the top half, the start button below it still takes the tap.
    app.Press(":-)");
    ASSERT_EQ(ui.State(), DevUIState::Visible);
    app.Choose("dock", "Top");
    ASSERT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{0, 0, WIDTH, HEIGHT / 2}));
    app.Run("tap StartButton");
    for (int i = 0; i < 5 * FPS && app.Scene() == "Title"; ++i)
        app.Frames(1);
    EXPECT_NE(app.Scene(), "Title");
    EXPECT_EQ(Engine::Log::ExceptionCount(), 0);
}

// Playthrough: with the ungrouped messages toasting, a message pops up at the bottom middle, fades out over its
// last 1.5 s and, tapped, opens the console at its end. The level outlives a restart, but not an erase.
TEST(DevtoolsOverlay, ToastsShowTheirTimeAndOpenTheConsoleAndTheirLevelIsKept) {
    const fs::path data = fs::temp_directory_path() / ("pudlet-toasts-" + std::to_string(::getpid()));
    fs::remove_all(data);
    fs::create_directories(data);

    std::string first = Testing::RunInChild([&] {
        OverlayApp app(data.string());
        DevUI& ui = OverlayApp::Overlay();
        if (!app.Reach("Title"))
            return std::string("no title");
        app.Hold(20 * FPS + 10);
        app.Press(":-)");
        app.Choose("group-Ungrouped", "Messages");
        app.Choose("pages", "Console");
        const size_t before = ui.ToastMessages().size();
        app.Press("System Info");
        // The dump is the longest of the messages that came with the press.
        std::string info;
        for (size_t i = before; i < ui.ToastMessages().size(); ++i)
            if (ui.ToastMessages()[i].Message.size() > info.size())
                info = ui.ToastMessages()[i].Message;
        app.Press("Close");
        std::string result = ui.State() == DevUIState::Hidden ? "closed" : "open";
        const bool toasting = !info.empty() && Toasting(info);
        result += toasting ? " toast" : " no toast";
        std::optional<Engine::Gui::ShownItem> toast = ShownToast();
        if (toasting) {
            // The toast window is the middle half of the screen, from 5/8 of its height down.
            const Engine::Rect band{WIDTH / 4, HEIGHT * 5 / 8, WIDTH / 2, HEIGHT / 4};
            result += toast && band.Contains(toast->Visible.Min()) && band.Contains(toast->Visible.Center())
                          ? " mid-bottom"
                          : " elsewhere";
        }
        app.Frames(FPS * 8);
        result += Toasting(info) ? " at 8 s" : " gone at 8 s";
        if ((toast = ShownToast()))
            app.Press(toast->Path);
        result += ui.State() == DevUIState::Visible && OverlayApp::PageName() == "Console" ? " console" : " no console";
        result += ui.ConsoleAutoScroll() ? " at its end" : " scrolled";
        Engine::Preferences::Save();
        return result;
    });
    EXPECT_EQ(first, "closed toast mid-bottom at 8 s console at its end");

    std::string second = Testing::RunInChild([&] {
        OverlayApp app(data.string());
        OverlayApp::Overlay();
        if (!app.Reach("Title"))
            return std::string("no title");
        std::string result = LevelOf("Ungrouped") == "4" ? "kept" : "lost";
        Engine::Log::Info("a toast to time");
        app.Frames(2);
        result += Toasting("a toast to time") ? " toast" : " no toast";
        app.Frames(FPS * 95 / 10);
        result += Toasting("a toast to time") ? " at 9.5 s" : " gone at 9.5 s";
        app.Frames(FPS);
        result += Toasting("a toast to time") ? " at 10.5 s" : " gone at 10.5 s";
        app.Hold(20 * FPS + 10);
        app.Press(":-)");
        app.Press("Erase\nSaved\nSettings");
        Engine::Preferences::Save();
        return result;
    });
    EXPECT_EQ(second, "kept toast at 9.5 s gone at 10.5 s");

    std::string third = Testing::RunInChild([&] {
        OverlayApp app(data.string());
        if (!app.Reach("Title"))
            return std::string("no title");
        return LevelOf("Ungrouped") == "4" ? std::string("kept") : std::string("erased");
    });
    EXPECT_EQ(third, "erased");
    fs::remove_all(data);
}
