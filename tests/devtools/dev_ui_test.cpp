/*
 * Drives the developer overlay through its console, toasts, pages, hidden button, window layout
 * and stored state. Every test starts from the window fixture with the preferences erased, and the
 * overlay comes into being on the first call that needs it. Log lines and pointer events are taken
 * in as frames run, so a test feeds something in, calls Frame and then looks at the result.
 * Several tests count on nothing having run yet, which makes the order of these calls matter.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <thread>

#include "devtools/crash_test.h"
#include "devtools/debug_cross.h"
#include "devtools/dev_ui.h"
#include "devtools/window_fixture.h"
#include "platform/assets/bundle_file.h"
#include "platform/assets/resources.h"
#include "platform/gui/gui.h"
#include "platform/input/input.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"
#include "platform/storage/paths.h"
#include "platform/storage/preferences.h"
#include "platform/ui/rect_transform.h"

using namespace KavoDebug;
using Engine::LogType;

namespace {

class DevUITest : public DevtoolsTesting::WindowTest {
protected:
    void SetUp() override {
        // A fatal failure inside the base set-up would only leave that function. The macro makes
        // it end this one too, before the preferences are touched.
        ASSERT_NO_FATAL_FAILURE(WindowTest::SetUp());
        // Message groups are saved in the preferences, so levels left by an earlier test would
        // otherwise change what toasts here.
        Engine::Preferences::DeleteAll();
    }
    static void Press(Engine::Vector2 topLeft, Engine::PointerEvent::Kind kind) {
        // Callers measure from the top left while input counts y from the bottom. With a height of
        // 720, a y of 40 is fed as 680.
        Engine::Input::Feed({kind, 1, {topLeft.x, HEIGHT - topLeft.y}, false});
    }
};

}  // namespace

TEST_F(DevUITest, TheConsoleKeepsTheNewestMessagesUpToItsLimit) {
    DevUI& ui = DevUI::Instance();
    for (int i = 0; i < 600; ++i)
        Engine::Log::Info("line {}", i);
    Frame();
    ASSERT_EQ(ui.ConsoleMessages().size(), 500u);
    EXPECT_EQ(ui.ConsoleMessages().back().Message, "line 599");
    EXPECT_EQ(ui.ConsoleMessages().front().Message, "line 100");
    ui.SetMaxConsoleMessages(10);
    Frame();
    EXPECT_EQ(ui.ConsoleMessages().size(), 10u);
}

TEST_F(DevUITest, LoggingFromManyThreadsLosesNothingUnderTheLimit) {
    DevUI& ui = DevUI::Instance();
    // The limit must stay above the 1000 lines to come plus whatever is already in the console, or
    // the count at the end would show trimming and not lost messages.
    ui.SetMaxConsoleMessages(5000);
    Frame();
    // The console may already hold messages from start-up, so the result is taken relative to this
    // size.
    const size_t before = ui.ConsoleMessages().size();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; ++t)
        threads.emplace_back([t] {
            for (int i = 0; i < 250; ++i)
                Engine::Log::Warning("  thread {} line {}  ", t, i);
        });
    // All threads are joined before the frame, so that each line has been logged by the time the
    // console takes them in.
    for (std::thread& thread : threads)
        thread.join();
    Frame();
    // 4 threads with 250 lines each make the 1000.
    EXPECT_EQ(ui.ConsoleMessages().size(), before + 1000);
    EXPECT_EQ(ui.ConsoleMessages().back().Message.front(), 't');  // trimmed
}

TEST_F(DevUITest, GroupsDecideWhichMessagesToast) {
    DevUI& ui = DevUI::Instance();
    // The returned node is the group's context: a message logged with it belongs to "Module".
    Engine::Node& module = ui.AddConsoleMessageGroup("Module", 0);
    Engine::Node& other = ui.AddConsoleMessageGroup("Other", 0);
    // The two levels are set far apart on purpose. Ungrouped lets everything through and Module
    // only errors, so the same warning shows which group decided.
    ui.SetGroupToastLevel("Ungrouped", ConsoleMessageLevel::Messages);
    ui.SetGroupToastLevel("Module", ConsoleMessageLevel::Errors);
    struct Case {
        LogType type;
        const Engine::Object* context;
        bool toasts;
    } cases[] = {
        {LogType::Warning, &module, false},  // its group says errors only, whatever Ungrouped says
        {LogType::Warning, nullptr, true},   // no context: Ungrouped decides
        {LogType::Error, &module, true},    {LogType::Exception, &module, true},
        {LogType::Log, &other, false},  // a fresh group toasts nothing
    };
    for (const Case& c : cases) {
        ConsoleMessage message;
        message.LogType = c.type;
        // The table keeps its contexts const, but a message holds a plain pointer.
        message.Context = const_cast<Engine::Object*>(c.context);
        EXPECT_EQ(ui.IsToastable(message), c.toasts) << static_cast<int>(c.type);
    }
    // A context in two groups toasts when either allows it.
    ui.AddConsoleMessageGroup("Other", &module, 0);
    // Module still admits errors only, so the plain log message below can get through by way of
    // Other alone.
    ui.SetGroupToastLevel("Other", ConsoleMessageLevel::Messages);
    ConsoleMessage log;
    log.Context = &module;
    EXPECT_TRUE(ui.IsToastable(log));
}

TEST_F(DevUITest, SavedGroupsComeBackAndBadLevelsReadAsNone) {
    // Stored before the overlay exists, as if left by an earlier session. The data mixes good
    // values with a level of 9, which no level has, the smallest 32-bit integer as an order, and
    // an order of 1e30, which no int can hold.
    Engine::Preferences::SetString(DevUI::PrefKeyConsoleMessageGroups,
                                   R"({"Groups":[{"m_Name":"Shell","m_ToastLevel":9,"m_Order":2},)"
                                   R"({"m_Name":"Ungrouped","m_ToastLevel":4,"m_Order":-2147483648},)"
                                   R"({"m_Name":"Business","m_ToastLevel":3,"m_Order":1e30}]})");
    DevUI& ui = DevUI::Instance();
    // Asks for order 5, but the saved entry wins: the group keeps order 2, and its unreadable
    // level has become None.
    ui.AddConsoleMessageGroup("Shell", 5);
    ASSERT_NE(ui.FindGroup("Shell"), nullptr);
    EXPECT_EQ(ui.FindGroup("Shell")->ToastLevel(), ConsoleMessageLevel::None);
    EXPECT_EQ(ui.FindGroup("Shell")->Order(), 2);
    EXPECT_EQ(ui.FindGroup("Business")->ToastLevel(), ConsoleMessageLevel::Warnings);
    // Groups are sorted by order, so the smallest integer puts Ungrouped at the front.
    EXPECT_EQ(ui.ConsoleMessageGroups().front().Name(), "Ungrouped");
    EXPECT_EQ(ui.ConsoleMessageGroups().front().ToastLevel(), ConsoleMessageLevel::Messages);
    EXPECT_EQ(ui.ConsoleMessageGroups()[1].Name(), "DevUI");

    DevUI::EraseConsoleMessageGroups();
    EXPECT_FALSE(Engine::Preferences::Has(DevUI::PrefKeyConsoleMessageGroups));
    // Changing a level after the erase writes the groups again from memory, with Errors stored as
    // 2.
    ui.SetGroupToastLevel("Shell", ConsoleMessageLevel::Errors);
    EXPECT_NE(
        Engine::Preferences::GetString(DevUI::PrefKeyConsoleMessageGroups).find(R"("m_Name":"Shell","m_ToastLevel":2)"),
        std::string::npos);
}

TEST_F(DevUITest, RefusedRegistrationsStillCreateTheOverlay) {
    Engine::Node& owner = Engine::Node::Create("Owner");
    // With both flags false the registration is refused and gives null, yet the call has created
    // the overlay on its way.
    EXPECT_EQ(DevUI::AddDebugOnGUI(
                  "Puppet", &owner, [] {}, false, false),
              nullptr);
    ASSERT_NE(DevUI::Current(), nullptr);
    auto a = DevUI::AddDebugOnGUI(
        "Same", &owner, [] {}, true, true);
    auto b = DevUI::AddDebugOnGUI(
        "Same", &owner, [] {}, true, true);
    // Two clients may share a name. The overlay's own windows are not counted yet, because no
    // frame has run to start them.
    EXPECT_EQ(DevUI::Current()->Clients().size(), 2u);
    // Nothing unregisters the two clients by hand. They go in the frames after their owner is
    // destroyed, while the overlay's windows add themselves.
    Engine::Node::Destroy(owner);
    Frame();
    Frame();
    // Only the overlay's own windows are left.
    std::vector<std::string> names;
    for (const auto& client : DevUI::Current()->Clients())
        names.push_back(client->Name);
    EXPECT_EQ(names, (std::vector<std::string>{"Memory Stats", "Frame Rate Stats"}));
}

TEST_F(DevUITest, RemovingAPageAtOrBeforeTheCurrentOneSelectsTheLast) {
    DevUI& ui = DevUI::Instance();
    Engine::Node& owner = Engine::Node::Create("Owner");
    // Fills up to eight pages, naming each new one after its index, so that a name tells where a
    // page stood before a removal.
    while (ui.Pages().size() < 8)
        DevUI::AddPage(
            "Page " + std::to_string(ui.Pages().size()), &owner, [](DevUIPage&) {}, nullptr, true, true);
    // Page 7 lies behind the current page 6, so removing it leaves the selection alone.
    ui.SetCurrentPageIndex(6);
    ui.RemovePage(7);
    EXPECT_EQ(ui.CurrentPageIndex(), 6);
    DevUI::AddPage(
        "Page 7", &owner, [](DevUIPage&) {}, nullptr, true, true);
    // Page 4 lies before the current page 6. Seven pages remain and the last index is 6, which now
    // holds the former page 7. Keeping the same page selected would have given 5.
    ui.RemovePage(4);
    EXPECT_EQ(ui.CurrentPageIndex(), 6);
    EXPECT_EQ(ui.Pages()[6]->Name, "Page 7");
    // A group page without a list is invalid and goes in the next pass.
    DevUI::AddGroupPage("Group", nullptr, &DevUI::DefaultDrawGroupPage, nullptr, true, true);
    Frame();
    EXPECT_EQ(ui.Pages().back()->Name, "Page 7");
}

TEST_F(DevUITest, TheHiddenSquareOpensAfterTwentySecondsThenAfterAShortHold) {
    DevUI& ui = DevUI::Instance();
    Frame();
    EXPECT_EQ(ui.Scale(), 1.0f);
    // The side is an eighth of the first argument, held between 48 and 200: 720 gives 90, 300
    // would give 37.5 and is raised to 48, and 2000 would give 250 and is cut to 200.
    EXPECT_EQ(DevUI::ButtonSide(720, 1), 90);
    EXPECT_EQ(DevUI::ButtonSide(300, 1), 48);
    EXPECT_EQ(DevUI::ButtonSide(2000, 1), 200);
    EXPECT_EQ(Engine::Gui::LastVertexCount(), 0);  // hidden costs no draw call
    Press({40, 40}, Engine::PointerEvent::Kind::Down);
    // 19 seconds at 60 frames each, just short of the twenty that open the square.
    for (int i = 0; i < 19 * 60; ++i)
        Frame();
    EXPECT_EQ(ui.State(), DevUIState::Hidden);
    Press({40, 40}, Engine::PointerEvent::Kind::Up);
    // Frames between letting go and pressing again make sure the release is seen as an event of
    // its own.
    Frame();
    Frame();
    Press({40, 40}, Engine::PointerEvent::Kind::Down);
    for (int i = 0; i < 19 * 60; ++i)
        Frame();
    EXPECT_EQ(ui.State(), DevUIState::Hidden);  // letting go restarted the count
    // Two more seconds bring this second hold to 21. Had the first hold counted too, the square
    // would have opened long before.
    for (int i = 0; i < 2 * 60; ++i)
        Frame();
    EXPECT_EQ(ui.State(), DevUIState::Button);
    Press({40, 40}, Engine::PointerEvent::Kind::Up);
    for (int i = 0; i < 4 * 60; ++i)
        Frame();
    EXPECT_EQ(ui.State(), DevUIState::Hidden);  // the button went after 3 s
    // Once it has been opened, a hold of one second is enough.
    Press({40, 40}, Engine::PointerEvent::Kind::Down);
    for (int i = 0; i < 60; ++i)
        Frame();
    EXPECT_EQ(ui.State(), DevUIState::Button);
}

TEST_F(DevUITest, TheOpenWindowDrawsAndDocks) {
    DevUI& ui = DevUI::Instance();
    ui.Show();
    Frame();
    Frame();
    EXPECT_GT(Engine::Gui::LastVertexCount(), 0);
    EXPECT_EQ(ui.WindowRectScreenspace(), (Engine::Rect{0, 0, 1280, 360}));
    // At scale 2 a screen of 1280 by 720 is 640 by 360 units, so its right half starts at 320 and
    // is 320 wide.
    EXPECT_EQ(DevUI::GetBaseWindowRect(WindowLocation::Right, 2, false, {1280, 720}), (Engine::Rect{320, 0, 320, 360}));
    // The true flag makes the window cover the whole screen, whichever side it docks to.
    EXPECT_EQ(DevUI::GetBaseWindowRect(WindowLocation::Bottom, 1, true, {1280, 720}), (Engine::Rect{0, 0, 1280, 720}));
    // These are fractions of the screen and not pixels: a quarter of each side, starting at three
    // quarters.
    EXPECT_EQ(DevUI::GetDebugCameraRect(WindowLocation::Bottom), (Engine::Rect{0.75f, 0.75f, 0.25f, 0.25f}));
    const std::vector<std::string> pages = {"Settings", "External", "Console"};
    for (size_t i = 0; i < pages.size(); ++i)
        EXPECT_EQ(ui.Pages()[i]->Name, pages[i]);

    // The UI blocker lies over the window, on a canvas of the overlay's own, and goes when it is closed.
    Engine::Node* blocker = ui.UIBlocker();
    ASSERT_NE(blocker, nullptr);
    EXPECT_EQ(blocker->Parent()->Name(), "Canvas");
    EXPECT_TRUE(blocker->ActiveSelf());
    // The canvas counts y upwards. The window fills the upper half, from 360 to 720, so its centre
    // is at 540.
    EXPECT_EQ(blocker->Position(), (Engine::Vector3{640, 540, 0}));
    // The size is relative to the stretched anchors: no change in width, and 720 less 360 in
    // height.
    EXPECT_EQ(blocker->GetComponent<Engine::RectTransform>()->SizeDelta(), (Engine::Vector2{0, -360}));
    ui.Hide();
    Frame();
    // The pointer stays valid after Hide, because the blocker is switched off and not destroyed.
    EXPECT_FALSE(blocker->ActiveSelf());
}

TEST_F(DevUITest, ToastsAreCutToTheirFirstLineAndToTheWidth) {
    // The text is 30 wide and would fit into 200; the line break alone causes the cut.
    EXPECT_EQ(DevUI::ToastText("two\nlines", 200, 30), "two...");
    const std::string longText(300, 'a');
    // 300 characters at 8 units each measure 2400. Of the 25 that fit, three go to the dots, which
    // leaves 22.
    const std::string cut = DevUI::ToastText(longText, 200, 300 * 8);
    EXPECT_EQ(cut, std::string(22, 'a') + "...");  // 200 / 8 = 25 characters fit
    EXPECT_EQ(DevUI::ToastText("short", 200, 40), "short");
    // Nine characters measuring 90 are 10 wide each, so just one fits and there is no room for
    // dots. One character is kept all the same, whole, although it takes two bytes in UTF-8.
    EXPECT_EQ(DevUI::ToastText("ééééééééé", 10, 90), "é...");  // cut by characters, never inside one
}

// The minimised strip leaves room for its two buttons, 180 units, and gives its messages the rest of the width.
TEST_F(DevUITest, TheStripCutsItsMessagesAtTheWidthLeftByItsButtons) {
    DevUI& ui = DevUI::Instance();
    ui.SetState(DevUIState::Minimized);
    const std::string message(400, 'm');
    Engine::Log::Info("{}", message);
    Frame();
    Frame();
    // Stays empty when no label matches, which the ASSERT below catches before it is read.
    std::optional<Engine::Gui::ShownItem> shown;
    for (const Engine::Gui::ShownItem& item : Engine::Gui::ShownItems())
        if (item.Label.starts_with("mmm"))
            shown = item;
    ASSERT_TRUE(shown);
    // The window's rectangle and the text width are in screen pixels, while the strip is laid out
    // in units, so both are divided by the scale.
    const float s = ui.Scale();
    const float width = ui.WindowRectScreenspace().Width / s;
    EXPECT_EQ(shown->Label, DevUI::ToastText(message, width - 180, Engine::Gui::TextWidth(message) / s));
    // Leaving 200 units free must give another text. This shows that the message is long enough
    // for the check above to tell 180 from a nearby width.
    EXPECT_NE(shown->Label, DevUI::ToastText(message, width - 200, Engine::Gui::TextWidth(message) / s));
}

TEST_F(DevUITest, WritingTheConsoleTwiceDoublesTheFile) {
    DevUI& ui = DevUI::Instance();
    Engine::Log::Info("first line");
    Frame();
    // This first call is made for the path. The frame after it lets any line logged by the writing
    // reach the console before the lines are counted.
    const std::string path = ui.WriteConsoleToFile();
    Frame();
    const size_t lines = ui.ConsoleMessages().size();
    // Removed so that the count starts from an empty file. The two writes then run without a frame
    // between them, see the same console and append to one another.
    std::remove(path.c_str());
    ui.WriteConsoleToFile();
    ui.WriteConsoleToFile();
    std::ifstream file(path);
    size_t count = 0;
    for (std::string line; std::getline(file, line);)
        ++count;
    EXPECT_EQ(count, 2 * lines);
}

TEST_F(DevUITest, EachCrashButtonRaisesAndTheLogGoesBack) {
    int thrown = 0;
    // The bound follows the button list, while the expected total is fixed at 6. A new button, or
    // one that no longer throws a standard exception, shows up as a mismatch.
    for (int i = 0; i < static_cast<int>(std::size(CrashTest::BUTTONS)); ++i) {
        try {
            CrashTest::Crash(i);
        } catch (const std::exception&) {
            ++thrown;
        }
    }
    EXPECT_EQ(thrown, 6);
    // An item without a name and one without an action are both turned down, so the list stays
    // empty.
    CrashTest::AddCrashTestItem("", [] {});
    CrashTest::AddCrashTestItem("Mine", nullptr);
    EXPECT_TRUE(CrashTest::CustomCrashes().empty());

    // Taken before the overlay is made, since making it puts another log handler in place.
    auto previous = Engine::Log::Handler();
    DevUI& ui = DevUI::Instance();
    EXPECT_NE(Engine::Log::Handler(), previous);
    // Destroyed at once and not at the end of a frame, so the handler can be compared right away.
    Engine::Node::DestroyImmediate(ui.GetNode());
    EXPECT_EQ(Engine::Log::Handler(), previous);
}

TEST_F(DevUITest, ACrossIsAVerticalThenAHorizontalLine) {
    // The size is half the length of a line: 0.5 gives lines from +0.5 to -0.5 around the centre.
    Debug::DrawCross({0, 0, 0}, {1, 0, 0, 1}, 0.5f, 0, true);
    const auto& lines = Debug::PendingLines();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].From, Engine::Vector3(0, 0.5f, 0));
    EXPECT_EQ(lines[0].To, Engine::Vector3(0, -0.5f, 0));
    EXPECT_EQ(lines[1].From, Engine::Vector3(0.5f, 0, 0));
    EXPECT_EQ(lines[1].To, Engine::Vector3(-0.5f, 0, 0));
}

TEST_F(DevUITest, TheBuildPageComesOnlyWithAManifest) {
    DevUI& ui = DevUI::Instance();
    Frame();
    EXPECT_EQ(ui.BuildInfo(), "This build was not made by the build service.");
    EXPECT_EQ(ui.Pages().size(), 3u);  // Settings, External, Console

    // The process id keeps test runs going on at the same time out of each other's folders.
    const auto folder = std::filesystem::temp_directory_path() / ("pudlet-manifest-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    Engine::BundleWriter writer;
    const std::string manifest = R"({"buildNumber": "41", "scmBranch": "main"})";
    writer.AddAsset("BuildManifest", "0b000000000000000000000000000001", "Engine.TextAsset",
                    Engine::Bytes(manifest.begin(), manifest.end()));
    ASSERT_TRUE(writer.Write((folder / "resources.bundle").string()));
    ASSERT_TRUE(Engine::Resources::Mount(folder.string()));
    // The manifest was absent when this overlay was made, so it is destroyed, and a frame is run,
    // before Instance makes a new one that can find it.
    Engine::Node::Destroy(ui.GetNode());
    Frame();
    DevUI& again = DevUI::Instance();
    Frame();
    // Only the fields the manifest contains are listed, each on a line of its own.
    EXPECT_EQ(again.BuildInfo(), "Made by the Build Service\nbuildNumber: 41\nscmBranch: main\n");
    bool found = false;
    for (const auto& page : again.Pages())
        found |= page->Name == DevUI::BUILD_SERVICE_NAME;
    // The page is found by name and not by index, so its place among the others is left open.
    EXPECT_TRUE(found);
    std::filesystem::remove_all(folder);
}
