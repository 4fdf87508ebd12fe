// Releases tested against the can, the lid and landings, in the small diaper scene with a plain trashable.
#include <gtest/gtest.h>

#include <cmath>

#include "diaper_fixture.h"

using namespace Engine;
using namespace Pudlet::Diaper;
using namespace DiaperTesting;

namespace {

/// A plain trashable beside the scene's can. The can's opening runs from x 1.75 to 2.25 at y -0.8, the lid's
/// height is -0.9, items count as inside below -1.2, and its box spans x 1.5..2.5, y -2.3..-0.7.
Trashable& AddItem(DiaperScene& diaper, Vector2 at) {
    Node& node = Node::Create("Item", diaper.root);
    node.SetPosition({at.x, at.y, 0});
    Trashable& item = node.AddComponent<Trashable>();
    item.Trashcan = diaper.can;
    Frame();  // its start step has run
    return item;
}

}  // namespace

TEST(Trashcan, ReleasesAreSteeredOnlyWhenGentleAndReachingTheOpening) {
    struct Case {
        const char* what;
        Vector2 at;
        Vector2 velocity;
        bool steered;
    };
    const Case cases[] = {
        {"a gentle lob from the left", {1.0f, -0.5f}, {0.02f, 0.04f}, true},
        {"the same lob thrown too hard", {1.0f, -0.5f}, {0.1f, 0.11f}, false},
        {"a lob that falls short", {0.0f, -0.5f}, {0.005f, 0.04f}, false},
        {"too low to reach the opening", {1.0f, -1.6f}, {0.02f, 0.01f}, false},
        // Beside the can, below the lid's height, moving down: no real fall time, so never steered.
        {"a downward release beside the can", {2.6f, -1.4f}, {0.07f, -0.1f}, false},
    };
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    for (const Case& c : cases) {
        Trashable& item = AddItem(diaper, c.at);
        item.Velocity = c.velocity;
        item.CheckTrashVelocity();
        EXPECT_EQ(item.IsGoingInTrash, c.steered) << c.what;
        EXPECT_EQ(diaper.can->IsIncoming(item), c.steered) << c.what;
        EXPECT_EQ(item.Velocity.y, c.velocity.y) << c.what;
        if (c.steered) {
            float g = 0.0025f;
            float tPeak = c.velocity.y / g;
            float peak = c.at.y + c.velocity.y * tPeak - g * tPeak * tPeak / 2;
            float flight = tPeak + std::sqrt(2 * (peak + 0.9f) / g);
            EXPECT_NEAR(item.Velocity.x, (2.0f - c.at.x) / flight, 1e-5f) << c.what;
        } else {
            EXPECT_EQ(item.Velocity.x, c.velocity.x) << c.what;
        }
        diaper.can->RemoveFromIncoming(item);
        Node::DestroyImmediate(item.GetNode());
    }
}

// A gentle release inside the can's box hops straight up, higher the deeper it is; over the opening the hop is
// then steered in, beside it the item falls back.
TEST(Trashcan, AGentleReleaseInTheBoxHopsUp) {
    struct Case {
        Vector2 at;
        float hop;
        bool steered;
    };
    const Case cases[] = {{{2.0f, -0.75f}, 0.03f, true}, {{2.0f, -1.6f}, 0.09f, true}, {{1.6f, -1.2f}, 0.06f, false}};
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    for (const Case& c : cases) {
        Trashable& item = AddItem(diaper, c.at);
        item.Velocity = {0.01f, -0.01f};
        item.CheckTrashVelocity();
        EXPECT_NEAR(item.Velocity.y, c.hop, 1e-5f) << c.at.x << ", " << c.at.y;
        EXPECT_EQ(item.IsGoingInTrash, c.steered) << c.at.x << ", " << c.at.y;
        diaper.can->RemoveFromIncoming(item);
        Node::DestroyImmediate(item.GetNode());
    }
}

TEST(Trashcan, TheLidOpensForIncomingItemsAndTheItemLandsInside) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Trashable& item = AddItem(diaper, {1.0f, -0.5f});
    item.Velocity = {0.02f, 0.04f};
    item.CheckTrashVelocity();
    ASSERT_TRUE(item.IsGoingInTrash);
    Frames(40);
    EXPECT_NEAR(diaper.can->CurrentRotation(), Trashcan::OPEN_ROTATION, 1e-3f);
    EXPECT_EQ(diaper.can->LidState(), Trashcan::States::Open);
    EXPECT_NEAR(diaper.root->Find("Can/Lid")->LocalEulerAngles().z, 360 - 70, 0.01f);

    // The plain item does not move by itself: carry it down past the top of its arc and below the inside line.
    item.Velocity = {0, -0.01f};
    item.GetNode().SetPosition({2.0f, -1.3f, 0});
    Frames(3);
    EXPECT_TRUE(item.Eligible);
    EXPECT_FALSE(diaper.can->IsIncoming(item));
    EXPECT_FALSE(item.Trashed);
    Frames(60);
    EXPECT_NEAR(diaper.can->CurrentRotation(), 0, 1e-3f);
    EXPECT_EQ(diaper.can->LidState(), Trashcan::States::Closed);
}

// A finger on the can opens the lid; a cancelled finger lets go of it as a lifted one does.
TEST(Trashcan, ACancelledTouchOnTheCanClosesTheLid) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Finger(PointerEvent::Kind::Down, {2.0f, -1.5f});
    Frames(40);
    ASSERT_NE(diaper.can->Touch(), nullptr);
    EXPECT_NEAR(diaper.can->CurrentRotation(), 70, 1e-3f);
    Input::CancelAll();
    Frames(60);
    EXPECT_EQ(diaper.can->Touch(), nullptr);
    EXPECT_NEAR(diaper.can->CurrentRotation(), 0, 1e-3f);
}

// Held above the opening an item keeps the lid open; moved away it closes it again.
TEST(Trashcan, HoldingAnItemAboveTheOpeningOpensTheLid) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Trashable& item = AddItem(diaper, {2.0f, -0.5f});
    item.CheckAboveTrash();
    EXPECT_TRUE(diaper.can->IsIncoming(item));
    item.GetNode().SetPosition({2.25f, -0.5f, 0});  // on the bound: outside
    item.CheckAboveTrash();
    EXPECT_FALSE(diaper.can->IsIncoming(item));
}
