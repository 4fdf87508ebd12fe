/*
 * Runs babies in a hub scene through state changes, touches and pointer events, then checks their
 * places, their states and the name of the animation shown. A test adds its babies before it calls
 * Start, because Start picks the hero and settles the starting places. The active baby, the hero
 * and the saved world state are reached through statics, so a test that needs one of the inputs
 * sets it before it builds the hub.
 */
#include <gtest/gtest.h>

#include "animation/mesh/mesh_animator.h"
#include "pudlet/activity/activity_baby_chooser.h"
#include "pudlet/world/hub_fixture.h"
#include "pudlet/world/world_state.h"

using namespace HubTesting;
using Pudlet::BabyPuppet::BabyName;

namespace {

// Goes through the mux to the animator in use; with no animator the result is an empty string, so
// a comparison fails instead of dereferencing null.
std::string Shown(WorldBaby& baby) {
    auto* shown = baby.Mux()->Animator();
    return shown ? shown->GetNode().Name() : std::string();
}

}  // namespace

TEST(WorldBaby, TheHubTakesTheActiveBabyAsHeroAndShufflesPlacesOnAFreshVisit) {
    Pudlet::Activity::ActivityBabyChooser::SetActiveBaby(BabyName::Pomrik);
    Hub hub;
    std::vector<float> xs = {10, 20, 30, 40};
    std::vector<WorldBaby*> babies;
    for (int i = 0; i < 4; ++i)
        babies.push_back(&hub.AddBaby(static_cast<BabyName>(i), xs[static_cast<size_t>(i)]));
    hub.Start();
    // Babies are added in the order of their enum values, so index 2 is right only while Pomrik
    // has the value 2.
    EXPECT_EQ(WorldBaby::Hero(), babies[2]);
    std::vector<float> after;
    for (WorldBaby* baby : babies) {
        after.push_back(baby->Position().x);
        EXPECT_FLOAT_EQ(baby->Position().y, -2.6f);
    }
    // Which baby gets which place is left open, so the places are compared sorted: a reordering of
    // 10, 20, 30, 40 passes, while a lost or doubled place fails.
    std::sort(after.begin(), after.end());
    EXPECT_EQ(after, xs);
    EXPECT_FLOAT_EQ(hub.Camera->GetNode().Position().x, babies[2]->Position().x);
    EXPECT_EQ(babies[2]->State(), BabyState::Sitting);
    EXPECT_EQ(Shown(*babies[2]), "Sitting");
}

TEST(WorldBaby, SavedPlacesComeBackAndStopTheShuffle) {
    auto* state = Pudlet::World::WorldState::Current();
    state->Save(WorldBaby::MakeWorldStateKey(BabyName::Wubbin), Vector3(33, -2.6f, 0));
    Hub hub;
    WorldBaby& wubbin = hub.AddBaby(BabyName::Wubbin, 10);
    WorldBaby& tazzle = hub.AddBaby(BabyName::Tazzle, 20);
    hub.Start();
    EXPECT_FLOAT_EQ(wubbin.Position().x, 33);
    // One saved place is enough to stop the shuffle for the whole hub: Tazzle has none and still
    // keeps its 20.
    EXPECT_FLOAT_EQ(tazzle.Position().x, 20);
}

TEST(WorldBaby, ABabyLetGoOnTheFloorLineWhileRisingStillLands) {
    // Rising at 0.35 it plays "Drop" rather than setting itself down, and never falls with a negative speed.
    Hub hub;
    WorldBaby& baby = hub.AddBaby(BabyName::Wubbin, 10);
    hub.Start();
    baby.SetState(BabyState::Carrying);
    baby.SetVelocity({0, 0.35f, 0});
    baby.SetState(BabyState::Dropped);
    EXPECT_EQ(Shown(baby), "DropRight");
    bool landed = false;
    // The loop is bounded so that a baby that never lands fails the test instead of hanging it.
    // Leaving Dropped counts as landing too.
    for (int i = 0; i < 240 && !landed; ++i) {
        Frame();
        landed = Shown(baby) == "DropRightHitFloor" || baby.State() != BabyState::Dropped;
    }
    EXPECT_TRUE(landed) << Shown(baby);
}

TEST(WorldBaby, AThrownBabyStillSlidingDoesNotRaceWhenItStartsToCrawl) {
    // A slide of 6 units a second must not be applied once per frame while "SittingToCrawling" plays.
    Hub hub;
    WorldBaby& baby = hub.AddBaby(BabyName::Wubbin, 10);
    hub.Start();
    baby.SetVelocity({6, 0, 0});
    baby.MovementTouchUpdate(20, true);
    ASSERT_EQ(baby.State(), BabyState::CrawlingFast);
    ASSERT_EQ(Shown(baby), "SittingToCrawlingRight");
    float start = baby.Position().x;
    Frame();
    // A slide applied whole in one frame would show as a move of about 6, far above this bound.
    EXPECT_LT(baby.Position().x - start, 0.1f);
}

TEST(WorldBaby, AFastCrawlTakesTheShortWayAcrossTheSeamAndStopsOnArrival) {
    Hub hub;
    WorldBaby& baby = hub.AddBaby(BabyName::Wubbin, 2);
    hub.Start();
    // The strip is 113.6 wide, so 100 to the right is the same place as 113.6 - 100 = 13.6 to the
    // left.
    baby.MovementTouchUpdate(2 + 100, true);  // 13.6 the short way, to the left
    for (int i = 0; i < 30; ++i)
        Frame();
    EXPECT_EQ(baby.Facing(), -1);
    EXPECT_LT(baby.Position().x, 2);
}

TEST(WorldBaby, HerosTapMakesItHappyAndHappyReturnsToSitting) {
    Hub hub;
    WorldBaby& baby = hub.AddBaby(BabyName::Wubbin, 0);
    hub.Start();
    // Taken after Start, which can move the camera and with it the screen point of a world
    // position.
    Vector2 at = ScreenOf(hub, {0, -2.0f, 0});
    Finger(Engine::PointerEvent::Kind::Down, at);
    Frame();
    EXPECT_TRUE(baby.IsDragging());
    Finger(Engine::PointerEvent::Kind::Up, at);
    Frame();
    EXPECT_EQ(baby.State(), BabyState::Happy);
    EXPECT_EQ(WorldBaby::Hero(), &baby);
    Frames(20);  // "Happy" has 8 frames at 30 a second
    EXPECT_EQ(baby.State(), BabyState::Sitting);
}

TEST(WorldBaby, AnUpwardDragLiftsTheBabyByItsStrap) {
    Hub hub;
    WorldBaby& baby = hub.AddBaby(BabyName::Wubbin, 0);
    hub.Start();
    Vector2 at = ScreenOf(hub, {0, -2.0f, 0});
    Finger(Engine::PointerEvent::Kind::Down, at);
    Frame();
    for (int i = 1; i <= 20; ++i) {
        // Offsets count from the first touch, not from the previous move: 8, 16 and so on up to
        // 160, which is also where the finger lifts.
        Finger(Engine::PointerEvent::Kind::Move, at + Vector2(0, 8.0f * i));
        Frame();
    }
    EXPECT_EQ(baby.State(), BabyState::Carrying);
    EXPECT_GT(baby.Position().y, -2.6f);
    Finger(Engine::PointerEvent::Kind::Up, at + Vector2(0, 160));
    Frame();
    EXPECT_EQ(baby.State(), BabyState::Dropped);
}
