/*
 * Checks a strip that closes on itself: an item keeps a logical place while its node is drawn at
 * the copy nearest the camera. Some tests place an item at once with WrapImmediate, others run
 * frames in which the controller places a share of its list. Items are added before the hub is
 * made active or started. When the camera passes the end of the strip, a hard wrap shifts the
 * camera and the depth items by a lap and tells subscribers.
 */
#include <gtest/gtest.h>

#include "pudlet/world/game.h"
#include "pudlet/world/hub_fixture.h"
#include "pudlet/world/parallax_layer.h"

using namespace HubTesting;
using Pudlet::World::Wrap;

namespace {

// The node is positioned before it gets its Wrap, and the tests later read that position back as
// the logical one. Without a parent the item goes directly under the controller's node.
Wrap& AddItem(Hub& hub, Vector3 position, bool useZ = false, Node* parent = nullptr) {
    Node& node = Node::Create("Item", parent ? parent : &hub.Wraps->GetNode());
    node.SetPosition(position);
    Wrap& wrap = node.AddComponent<Wrap>();
    wrap.SetUseZ(useZ);
    return wrap;
}

}  // namespace

TEST(WorldGeometry, TheStripAndTheWidthSeenAtADepth) {
    EXPECT_FLOAT_EQ(Pudlet::World::Game::WidthInMeters, 113.6f);
    EXPECT_FLOAT_EQ(Pudlet::World::Game::HeightInMeters, 6.4f);
    // The visible height grows from 6.4 by 5.358984 over 10 units of depth, and 17.75 is the
    // strip's width over its height, 113.6 / 6.4. The result is about 208.722.
    EXPECT_NEAR(Pudlet::World::Game::WidthInMetersAtZ(10), (6.4f + 5.358984f) * 17.75f, 1e-3f);
}

TEST(WrapController, DrawsEachItemAtItsCopyNearestTheCamera) {
    // The drawn place is the item's own plus a whole number of laps, the rounded (camera - item) /
    // lap. In the first case (0 - 100) / 113.6 = -0.88 rounds to -1, giving 100 - 113.6 = -13.6.
    struct Case {
        float camera, item, drawn;
        bool useZ;
        float z;
    } cases[] = {
        {0, 100, -13.6f, false, 0},        {56.8f, 100, 100, false, 0},
        {56.8f, 0, 0, false, 0},            // a tie, (56.8 - 0) / 113.6 = 0.5, rounds to the even 0
        {170.4f, 0, 227.2f, false, 0},      // 1.5 rounds to 2
        {0, 150, 150 - 208.72f, true, 10},  // at depth 10 the lap is 208.72 wide
    };
    Hub hub;
    std::vector<Wrap*> items;
    for (const Case& c : cases)
        items.push_back(&AddItem(hub, {c.item, 1, c.z}, c.useZ));
    hub.Root->SetActive(true);
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        hub.Camera->GetNode().SetPosition({c.camera, 0, -10});
        hub.Wraps->WrapImmediate(*items[i]);
        // The tolerance also covers the table's lap of 208.72, which is rounded from about
        // 208.722.
        EXPECT_NEAR(items[i]->DisplayPosition().x, c.drawn, 1e-2f) << c.camera << " " << c.item;
        EXPECT_FLOAT_EQ(items[i]->Position().x, c.item);
        EXPECT_FLOAT_EQ(items[i]->GetNode().Position().y, 1);
    }
}

TEST(WrapController, SettingPositionKeepsTheDisplayOffsetAndDisplayLeavesTheLogicalPlace) {
    Hub hub;
    Wrap& item = AddItem(hub, {100, 0, 0});
    hub.Root->SetActive(true);
    hub.Wraps->WrapImmediate(item);
    item.SetPosition({101, 0, 0});
    // No second wrap is asked for: the offset of -113.6 found at 100 is kept, so the drawn place
    // follows from -13.6 to -12.6.
    EXPECT_NEAR(item.DisplayPosition().x, 101 - 113.6f, 1e-4f);
    item.SetDisplayPosition({5, 0, 0});
    EXPECT_FLOAT_EQ(item.Position().x, 101);
    EXPECT_FLOAT_EQ(item.GetNode().Position().x, 5);
}

namespace {

// How many of `count` items far from the camera each of the first two frames places.
std::pair<int, int> PlacedInFirstTwoFrames(int count) {
    Hub hub;
    std::vector<Wrap*> items;
    for (int i = 0; i < count; ++i)
        items.push_back(&AddItem(hub, {100, 0, 0}));
    hub.Root->SetActive(true);
    // An item at 100 is drawn at -13.6 once placed, so a negative x marks it as placed.
    auto placed = [&items] {
        int n = 0;
        for (Wrap* item : items)
            n += item->DisplayPosition().x < 0 ? 1 : 0;
        return n;
    };
    Frame();
    int first = placed();
    Frame();
    // The count is cumulative, so the second frame's share is the total less the first frame's.
    return {first, placed() - first};
}

}  // namespace

TEST(WrapController, UnderTenItemsOneIsPlacedAFrame) {
    EXPECT_EQ(PlacedInFirstTwoFrames(9), std::make_pair(1, 1));
}

TEST(WrapController, FromTenItemsOnATenthOfThemArePlacedAFrame) {
    // Item 0 alone in the frame where the index comes round, then two a frame for 25 items.
    EXPECT_EQ(PlacedInFirstTwoFrames(25), std::make_pair(1, 2));
}

TEST(WrapController, AListThatShrinksBetweenFramesNeverIndexesPastItsEnd) {
    Hub hub;
    std::vector<Wrap*> items;
    for (int i = 0; i < 12; ++i)
        items.push_back(&AddItem(hub, {100, 0, 0}));
    hub.Root->SetActive(true);
    // Twelve items are still placed one a frame, so after eight frames the running index is well
    // beyond the two items that will remain.
    Frames(8);
    for (int i = 2; i < 12; ++i)
        Node::DestroyImmediate(items[static_cast<size_t>(i)]->GetNode());
    Frames(4);
    EXPECT_EQ(hub.Wraps->Items().size(), 2u);
    EXPECT_LT(items[0]->DisplayPosition().x, 0);
    EXPECT_LT(items[1]->DisplayPosition().x, 0);
}

TEST(WrapController, HardWrapMovesCameraAndDepthItemsBackOnceAndTellsSubscribers) {
    Hub hub;
    Wrap& deep = AddItem(hub, {112, 0, 4}, true);
    Wrap& flat = AddItem(hub, {112, 0, 0});
    hub.Root->SetActive(true);
    // Just 0.1 past the lap of 113.6, so the wrap leaves the camera at 0.1 and the second frame
    // has no reason to wrap again.
    hub.Camera->GetNode().SetPosition({113.7f, 0, -10});
    std::vector<std::pair<int, int>> heard;
    hub.Wraps->OnHardWrap.Subscribe([&heard](int dx, int dy) { heard.emplace_back(dx, dy); });
    Frame();
    Frame();
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0], std::make_pair(-1, 0));
    EXPECT_NEAR(hub.Camera->GetNode().Position().x, 0.1f, 1e-4f);
    // The depth item moves logically by the camera's 113.6, not by the wider lap at its own depth.
    // The flat item keeps 112 and changes only where it is drawn.
    EXPECT_NEAR(deep.Position().x, 112 - 113.6f, 1e-3f);
    EXPECT_FLOAT_EQ(flat.Position().x, 112);
    EXPECT_NEAR(flat.DisplayPosition().x, 112 - 113.6f, 1e-3f);
}

TEST(ParallaxLayer, AHardWrapLeavesTheLayersChildrenWhereTheyStand) {
    // A layer at half the camera's motion: its late update after the wrap must not carry the children 56.8 away.
    Hub hub;
    Node& layerNode = Node::Create("Hills", &hub.Wraps->GetNode());
    auto& layer = layerNode.AddComponent<Pudlet::World::ParallaxLayer>();
    layer.SetMoveFactor(0.5f);
    Wrap& hill = AddItem(hub, {110, 0, 0}, false, &layerNode);
    hub.Camera->GetNode().SetPosition({100, 0, -10});
    hub.Start();
    // Stops just short of 113.6, so the next small step crosses the seam and the wrap is the only
    // large movement between the two measurements.
    hub.Camera->GetNode().SetPosition({113.5f, 0, -10});
    Frames(2);
    // Measured relative to the camera, because the camera itself jumps back by a lap.
    float before = hill.GetNode().Position().x - hub.Camera->GetNode().Position().x;
    hub.Camera->GetNode().SetPosition({113.65f, 0, -10});
    Frames(2);  // the hard wrap, this frame's late update, and one more
    float after = hill.GetNode().Position().x - hub.Camera->GetNode().Position().x;
    EXPECT_NEAR(hub.Camera->GetNode().Position().x, 0.05f, 1e-3f);
    EXPECT_NEAR(after, before, 0.2f);  // the camera moved 0.15 and the layer half of that, not 56.8
}
