// The toy: its places in play, turning upright, flying into a hand, and going once it lies beyond the screen.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/activities/playtime/toy_shape.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::Play::Toy;

TEST(Toy, TurnsToTheNearestOrientationFirstListedOnATie) {
    // Markers turned by 0 and 180 degrees, and a toy with none.
    PlayScene play =
        LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true, "[0.5, 0.5]",
                              R"({"name": "A", "rotation": [0, 0, 0]}, {"name": "B", "rotation": [0, 0, 180]})") +
                      ", " + ToyJson("Plain", "[0, 0, 0]", true) + ", " +
                      ToyJson("Leaning", "[0, 0, 0]", true, "[0.5, 0.5]", R"({"name": "A", "rotation": [0, 0, 20]})"));
    // The templates stand in the order of the JSON. They are asked directly, without a copy in
    // play.
    Toy* block = play.pool->AllToys()[0];
    Toy* plain = play.pool->AllToys()[1];
    Toy* leaning = play.pool->AllToys()[2];
    // Angles are compared round the circle: -100 is 80 away from 180 but 100 away from 0. At 90
    // and -90 both markers are equally far, and the first listed wins. A toy without markers keeps
    // its angle, and a marker leaning by 20 calls for a turn to -20, which brings the marker
    // upright.
    struct Case {
        Toy* toy;
        float rotation, expected;
    } cases[] = {{block, 100, 180}, {block, -100, 180}, {block, 80, 0},    {block, 90, 0},
                 {block, -90, 0},   {plain, 37, 37},    {leaning, 0, -20}, {leaning, 170, -20}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.toy->GetNearestOrientation(c.rotation), c.expected)
            << c.toy->GetNode().Name() << " at " << c.rotation;
}

TEST(Toy, IsTakenAwayOnlyOnceItLiesOnTheFloorBeyondTheScreen) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Toy* toy = FreeToy(play, {0.5f, -0.9f});
    ASSERT_NE(toy, nullptr);
    Frames(120);
    ASSERT_TRUE(toy->Shape()->IsCollidingWithFloor());
    EXPECT_EQ(play.container->Toys().size(), 1u) << "a toy lying still on the screen stays";

    // Taken before the toy goes, since this reference turns false once the toy is destroyed, while
    // the plain pointer must not be used after that.
    Engine::Ref<Toy> gone = toy;
    // The floor is 400 wide, so the toy still lands on it at x 6; only being out of view has
    // changed.
    toy->GetNode().SetPosition({6, -0.9f, 0});  // beyond the right edge of a 4:3 view
    Frames(60);
    EXPECT_TRUE(play.container->Toys().empty());
    EXPECT_FALSE(gone) << "the toy is destroyed";
}

TEST(Toy, FliesIntoAHandInTimeForItsDistanceAndFollowsIt) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Pudlet::Play::HandOverlay& hand = *play.hands->LeftHand();
    // The time does not grow in step with the distance: 1 unit takes 0.5 s, but 0.1 takes 0.1 s
    // and 3 take 1 s.
    struct Case {
        float distance, seconds;
    } cases[] = {{0.1f, 0.1f}, {3.0f, 1.0f}, {1.0f, 0.5f}};
    for (const Case& c : cases) {
        Toy* toy = FreeToy(play, {-0.5f + c.distance, -0.9f});
        hand.AddToy(*toy);
        Engine::Vector3 at = hand.GetNode().Position();
        // One fixed step of 0.02 s a frame: count the steps until the toy sits at the hand.
        int steps = 0;
        // The limit of 100 steps is 2 s, twice the longest flight, so a toy that never arrives
        // fails the check below instead of hanging the test. Depth is left out of the distance.
        while (steps < 100 && glm::length(Engine::Vector2(toy->GetNode().Position()) - Engine::Vector2(at)) > 1e-4f) {
            FoundationTesting::Frame(0.02f);
            ++steps;
        }
        // Allows one step too many or too few: for 0.5 s, 24 to 26 steps pass.
        EXPECT_NEAR(static_cast<float>(steps) * 0.02f, c.seconds, 0.021f) << c.distance << " units away";
        EXPECT_EQ(toy->Body()->BodyType(), Engine::RigidbodyType2D::Kinematic);
        hand.GetNode().SetPosition(at + Engine::Vector3(0.3f, 0, 0));
        Frames(3);
        EXPECT_NEAR(toy->GetNode().Position().x, at.x + 0.3f, 1e-4f) << "it follows the hand";
        // Puts the hand back at x -0.5, from which the next case measures its distance, and clears
        // the toy away so that each case flies alone.
        hand.GetNode().SetPosition(at);
        hand.RemoveToy(*toy);
        EXPECT_EQ(toy->Body()->BodyType(), Engine::RigidbodyType2D::Dynamic);
        EXPECT_EQ(toy->Hand(), nullptr);
        play.container->RemoveToy(toy);
        Frames(1);
    }
}

TEST(Toy, IsMovingOnlyAboveASmoothedSpeedOfOne) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    // The box's bottom is at y -1.2, a drop of only 0.05 to the floor.
    Toy* toy = FreeToy(play, {0, -0.95f});
    Frames(60);
    EXPECT_FALSE(toy->HasMoved) << "settling onto the floor is no movement";
    toy->Body()->SetGravityScale(0);
    // The speed is the length of the whole vector, about 0.95, just under the threshold of 1.
    toy->Body()->SetVelocity({0.9f, 0.3f});
    Frames(5);
    EXPECT_FALSE(toy->IsMoving);
    toy->Body()->SetVelocity({3, 0});
    Frames(2);
    // Set again to keep the speed up, as the smoothed value needs some frames to climb past 1.
    toy->Body()->SetVelocity({3, 0});
    Frames(20);
    EXPECT_TRUE(toy->IsMoving);
    EXPECT_TRUE(toy->HasMoved);
}
