/*
 * Checks the popup's selection, its one-open-at-a-time rule, the placing of its list and how it
 * closes when scrolled away. The first four tests call popups directly; the last draws one from a
 * GUI callback in a hidden window, because there the closing happens while frames are drawn.
 */
#include <gtest/gtest.h>

#include "devtools/dev_ui.h"
#include "devtools/popup.h"
#include "devtools/window_fixture.h"
#include "platform/gui/gui.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"
#include "platform/scene/world.h"

using namespace KavoDebug;

TEST(Popup, TheButtonShowsTheSelectionWhichStaysInsideTheList) {
    Popup popup(100, {"one", "two", "three"});
    EXPECT_EQ(popup.ButtonContent(), "one");
    std::vector<std::pair<int, int>> changes;
    popup.OnSelectionDidChange.Subscribe([&](int from, int to) { changes.push_back({from, to}); });
    // Index 7 is clamped to the last of three items, 2, and the event carries the old and the
    // clamped index: {0, 2}.
    popup.SetSelectedIndex(7);
    EXPECT_EQ(popup.SelectedIndex(), 2);
    popup.SetListContent({"a", "b"});  // the last item was selected: the new last one is
    EXPECT_EQ(popup.SelectedIndex(), 1);
    EXPECT_EQ(popup.ButtonContent(), "b");
    EXPECT_EQ(changes, (std::vector<std::pair<int, int>>{{0, 2}, {2, 1}}));
    popup.SetSelectedIndex(1);  // no change, no event
    EXPECT_EQ(changes.size(), 2u);

    popup.SetListContent({});  // an empty list acts as no list
    EXPECT_EQ(popup.SelectedIndex(), 0);
    EXPECT_EQ(popup.ButtonContent(), "");
    popup.SetSelectedIndex(3);
    EXPECT_EQ(popup.SelectedIndex(), 0);
    // Without items there is nothing to show, so the request to open is refused.
    popup.SetIsOpen(true);
    EXPECT_FALSE(popup.IsOpen());
}

TEST(Popup, OpeningOneClosesTheOtherAndNeverItself) {
    Popup first(100, {"x"});
    Popup second(100, {"y"});
    first.SetIsOpen(true);
    second.SetIsOpen(true);
    EXPECT_FALSE(first.IsOpen());
    EXPECT_TRUE(second.IsOpen());
    // The open popup is shared by all instances, which is how opening the second can close the
    // first. Closing it leaves null there.
    EXPECT_EQ(Popup::Open(), &second);
    second.SetIsOpen(false);
    EXPECT_EQ(Popup::Open(), nullptr);
}

TEST(Popup, AListOfFiveItemsStartsOneItemBelowTheButtonsTop) {
    Popup popup(100, {"1", "2", "3", "4", "5"});
    // The list starts one item height under the button's top, 20 + 32 = 52, and is 5 * 32 = 160
    // high.
    EXPECT_EQ(popup.ListRect({10, 20, 100, 32}, 32), (Engine::Rect{10, 52, 100, 160}));
}

TEST(Popup, EnumerationsGiveTheirNamesInOrder) {
    EXPECT_EQ(Popup::EnumToGUIContent<WindowLocation>(), (std::vector<std::string>{"Top", "Bottom", "Left", "Right"}));
    // An int has no names to list, so the call throws instead of returning an empty list.
    EXPECT_THROW(Popup::EnumToGUIContent<int>(), std::invalid_argument);
}

TEST(Popup, AnOpenListClosesOnceItsButtonIsScrolledOutOfItsContainer) {
    ASSERT_NO_FATAL_FAILURE(DevtoolsTesting::OpenHiddenWindow(640, 480));
    Popup popup(100, {"a", "b"});
    Engine::Rect container{0, 0, 640, 480};
    Engine::Node& owner = Engine::Node::Create("Owner");
    auto client = DevUI::AddDebugOnGUI(
        "Chooser", &owner,
        [&] {
            Engine::Gui::Begin("Chooser");
            // The callback holds the container by reference, so a later change to the variable
            // reaches the next frame's call. The button is drawn between Begin and End, the other
            // half after End, outside the window.
            popup.DrawInsideContainer("choose", container);
            Engine::Gui::End();
            popup.DrawOutsideContainer("choose");
        },
        true, true);
    client->SetEnabled(true);
    popup.SetIsOpen(true);
    for (int i = 0; i < 3; ++i)
        Engine::World::Get().Frame(1.0f / 60);
    EXPECT_TRUE(popup.IsOpen());
    EXPECT_GT(popup.LastRect().Height, popup.LastRect().Width / 10);  // the button and its list
    // The new container lies wholly beyond the 640 x 480 window, so the button no longer meets it,
    // and one drawn frame must close the list.
    container = {1000, 1000, 10, 10};
    Engine::World::Get().Frame(1.0f / 60);
    EXPECT_FALSE(popup.IsOpen());
    Engine::Display::Close();
}
