// The ropes: the first toy comes after 2 to 3 s, a toy pulled to a rope of length 1 comes off with a pluck, and an
// empty rope waits for room under the toy limit.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/render/renderer.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/rope_end.h"
#include "pudlet/activities/playtime/rope_toy_spawner.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::Play::RopeEndState;
using Pudlet::Play::RopeToySpawner;
using Pudlet::Play::Toy;

namespace {

// Meant for the `extra` of LoadPlayScene(), which puts the rope right under the root, where the
// reference "Playtime/Rope/Start" looks for it. The end hangs 0.7 below the start, the same as the
// spring's Distance, so the spring begins neither stretched nor pressed.
std::string RopeJson() {
    return R"({"name": "Rope", "position": [-1, 1.2, 0], "components": [{"type": "Pudlet.Play.RopeToySpawner"}],
        "children": [
            {"name": "Line", "components": [{"type": "Engine.MeshRenderer"}]},
            {"name": "Start", "components": [{"type": "Engine.Rigidbody2D", "fields": {"BodyType": "Kinematic"}},
                                             {"type": "Pudlet.Play.RopeStart"}]},
            {"name": "End", "position": [0, -0.7, 0], "components": [
                {"type": "Engine.Rigidbody2D", "fields": {"Mass": 0.1, "LinearDrag": 0.5}},
                {"type": "Engine.SpringJoint2D", "fields": {"ConnectedBody": {"ref": "Playtime/Rope/Start", "type": "Engine.Rigidbody2D"},
                    "Distance": 0.7, "Frequency": 8, "DampingRatio": 0.6}},
                {"type": "Pudlet.Play.RopeEnd"}]}]})";
}

// Works only for a scene that was loaded with RopeJson().
RopeToySpawner& Rope(PlayScene& play) {
    return *play.root->Find("Rope")->GetComponent<RopeToySpawner>();
}

}  // namespace

TEST(RopeToySpawner, LowersAToyAfterTwoToThreeSecondsAndHoldsItOutOfReach) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true), RopeJson());
    RopeToySpawner& rope = Rope(play);
    Frames(2);
    EXPECT_EQ(rope.GetRopeEnd()->State, RopeEndState::Up) << "every rope starts pulled up and empty";
    EXPECT_FALSE(rope.GetRenderer()->Enabled());
    // The anchor is kept as a place in the viewport, not in the world. With a camera of
    // half-height 1.6 at the origin, y 1.2 becomes (1.2 + 1.6) / 3.2 = 0.875.
    Engine::Vector3 anchor = rope.GetCamera()->WorldToViewportPoint({-1, 1.2f, 0});
    EXPECT_NEAR(rope.Anchor.x, anchor.x, 1e-4f);
    EXPECT_NEAR(rope.Anchor.y, anchor.y, 1e-4f);
    // With the 2 frames before, this is 1.93 s, just short of the earliest moment; the next wait
    // ends at 3.13 s, just past the latest.
    Seconds(1.9f);
    EXPECT_EQ(rope.GetToy(), nullptr);
    Seconds(1.2f);
    Toy* toy = rope.GetToy();
    ASSERT_NE(toy, nullptr);
    EXPECT_TRUE(rope.GetRenderer()->Enabled());
    EXPECT_EQ(play.scene->ToyCount(), 1);
    EXPECT_EQ(play.puppet->Target(), &toy->GetNode()) << "a baby that looked at nothing looks at the new toy";
    Seconds(3);
    EXPECT_EQ(rope.GetRopeEnd()->State, RopeEndState::Down);
    // The hanging toy may stretch the rope beyond its 0.7, but the length has to stay below 1,
    // where the toy would come off by itself.
    EXPECT_LT(rope.RopeLength(), 1.0f);
    EXPECT_GT(rope.RopeLength(), 0.6f);
    EXPECT_NEAR(toy->GetNode().Position().x, -1.0f, 0.05f);
    EXPECT_TRUE(toy->Body()->FreezeRotation());
}

TEST(RopeToySpawner, PlucksTheToyOnceTheRopeIsPulledToOneUnitAndRefillsAfterASecond) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true), RopeJson());
    RopeToySpawner& rope = Rope(play);
    // The toy comes 2 to 3 s in and takes some 3 s to come all the way down.
    Seconds(6.5f);
    Toy* toy = rope.GetToy();
    ASSERT_NE(toy, nullptr);
    ASSERT_EQ(rope.GetRopeEnd()->State, RopeEndState::Down);

    // Pulled down short of a rope of 1 and let go: it stays tied.
    Hold(*toy);
    // From the rope's start at y 1.2 down to 0.35 is 0.85, under the pluck length of 1. Hold()
    // sets the drag's response to 0, so the finger does not pull the toy away from the place given
    // here.
    toy->GetNode().SetPosition({-1, 0.35f, 0});
    Frames(1);
    EXPECT_EQ(rope.GetToy(), toy);
    LetGo(*toy);
    Seconds(1);
    EXPECT_EQ(rope.GetToy(), toy);

    Hold(*toy);
    toy->GetNode().SetPosition({-1, 0.0f, 0});
    // The end is moved along with the toy, so the rope measures 1.2 at once instead of waiting for
    // the joint to draw the end after it.
    rope.GetRopeEnd()->GetNode().SetPosition({-1, 0.0f, 0});
    Frames(2);
    EXPECT_EQ(rope.GetToy(), nullptr);
    EXPECT_EQ(toy->Spawner(), nullptr);
    EXPECT_EQ(toy->Joint(), nullptr);
    // Off the rope, the toy is a free one: the container lists it and is its parent.
    EXPECT_EQ(play.container->Toys().size(), 1u);
    EXPECT_EQ(toy->GetNode().Parent(), &play.container->GetNode());
    EXPECT_EQ(rope.GetRopeEnd()->State, RopeEndState::Up);

    // No new toy while one is dragged; then one at least a second after the pluck.
    Seconds(2);
    // The toy is still held since the pluck. Two seconds are more than the refill needs, so only
    // the drag keeps the rope empty, and letting go brings the next toy within two frames.
    EXPECT_EQ(rope.GetToy(), nullptr);
    LetGo(*toy);
    Frames(2);
    EXPECT_NE(rope.GetToy(), nullptr);
}

TEST(RopeToySpawner, AnEmptyRopeWaitsForRoomUnderTheToyLimit) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true), RopeJson(), 2);
    RopeToySpawner& rope = Rope(play);
    Toy* first = FreeToy(play, {0.5f, -0.9f});
    FreeToy(play, {1.5f, -0.9f});
    // The two free toys fill the limit of 2. Five seconds are well past the 2 to 3 s after which a
    // first toy would otherwise come.
    Seconds(5);
    EXPECT_EQ(rope.GetToy(), nullptr);
    play.container->RemoveToy(first);
    Frames(1);
    EXPECT_NE(rope.GetToy(), nullptr) << "the frame the count drops below the limit";
}
