// The behaviour driver: hands, timers, pokes and reach levels.
#include <gtest/gtest.h>

#include <map>

#include "foundation/scene_fixture.h"
#include "platform/device/random.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/hand_overlay.h"
#include "pudlet/puppet/body_behaviour.h"
#include "pudlet/puppet/puppet_behaviour.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::BabyPuppet::MoodKey;
using Pudlet::Play::PlaytimeSceneController;
using Pudlet::Play::Toy;

namespace {

// Names the face by the node its behaviour sits on, so the strings compared below are the node
// names made by Faces(). With no face on, it gives an empty string, which makes a comparison fail
// rather than crash the test.
std::string Face(PlayScene& play) {
    auto* face = play.puppet->FaceBehaviour();
    return face ? face->GetNode().Name() : std::string();
}

}  // namespace

TEST(PlaytimeSceneController, ADroppedToyGoesIntoTheLeftHandFirstAndTwoFillTheHands) {
    // A toy wide enough to cover both hand points.
    PlayScene play = LoadPlayScene(ToyJson("Wide", "[0, 0, 0]", true, "[1.4, 0.4]"));
    Frames(60);
    // Centred between the hands, the box of 1.4 by 0.4 reaches from x -0.7 to 0.7, over both hand
    // points at x -0.5 and 0.5. Position alone therefore cannot decide the hand, and the left one
    // must win by order.
    Toy* wide = FreeToy(play, {0, -0.9f});
    play.scene->OnToyDragEnded(*wide);
    EXPECT_EQ(play.hands->LeftHand()->GetToy(), wide);
    EXPECT_EQ(play.hands->RightHand()->GetToy(), nullptr) << "a toy goes into one hand only";
    EXPECT_EQ(Face(play), "OnToyAddedToHand");
    EXPECT_FALSE(play.hands->HandsFull());

    // The scene sets MinExpressionDuration to 0.5 s and 40 frames are about 0.67 s, so the face of
    // the first toy has had its time before OnHandsFull is asked for.
    Frames(40);  // past the shortest expression time
    Toy* second = FreeToy(play, {0, -0.9f});
    play.scene->OnToyDragEnded(*second);
    EXPECT_EQ(play.hands->RightHand()->GetToy(), second);
    EXPECT_TRUE(play.hands->HandsFull());
    EXPECT_EQ(Face(play), "OnHandsFull");
    EXPECT_EQ(play.scene->ToyCount(), 2) << "held toys stay free toys";

    // Grabbing a held toy takes it out of the hand.
    play.scene->OnToyDragBegan(*wide);
    EXPECT_EQ(play.hands->LeftHand()->GetToy(), nullptr);
    EXPECT_EQ(wide->Hand(), nullptr);
    EXPECT_EQ(play.puppet->Target(), &wide->GetNode());
}

TEST(PlaytimeSceneController, ABabyLeftAloneTurnsBoredAndDropsWhatItHolds) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Frames(10);
    Toy* held = FreeToy(play, {-0.5f, -0.9f});
    play.scene->OnToyDragEnded(*held);
    ASSERT_EQ(play.hands->LeftHand()->GetToy(), held);
    // Starts from a mood other than VeryHigh, so that the rise brought by boredom can be seen.
    play.puppet->SetMood(MoodKey::Low);
    // The two waits of 6.9 s and 0.2 s close in on the 7 s limit from both sides. The count has to
    // start at the drop: measured from the loading of the scene, the 10 frames before it would
    // make 424 frames, or 7.07 s, and the first check would fail.
    Seconds(6.9f);
    EXPECT_NE(Face(play), "OnBored");
    Seconds(0.2f);
    EXPECT_EQ(Face(play), "OnBored");
    EXPECT_EQ(play.puppet->Mood, MoodKey::VeryHigh);
    EXPECT_EQ(play.hands->LeftHand()->GetToy(), nullptr);
    EXPECT_EQ(held->Hand(), nullptr);

    // Bored again 7 s later: the face is retriggered, but the mood is left as it is.
    play.puppet->SetMood(MoodKey::Low);
    Seconds(7.1f);
    EXPECT_EQ(Face(play), "OnBored");
    EXPECT_EQ(play.puppet->Mood, MoodKey::Low);
}

TEST(PlaytimeSceneController, ADroppedToyLeftAloneCostsOneMoodStepAfterThreeSeconds) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Frames(10);
    // Half a unit wide, the toy reaches from x 1.25 to 1.75, clear of the right hand point at 0.5,
    // so letting go leaves it lying free.
    Toy* toy = FreeToy(play, {1.5f, -0.9f});
    play.scene->OnToyDragBegan(*toy);
    // Set after the pickup, so that the mood counts down from High whatever the pickup did to it.
    play.puppet->SetMood(MoodKey::High);
    play.scene->OnToyDragEnded(*toy);
    // 2.9 s and then 3.1 s after the drop: just short of the 3 s limit and just past it.
    Seconds(2.9f);
    EXPECT_EQ(play.puppet->Mood, MoodKey::High);
    Seconds(0.2f);
    EXPECT_EQ(play.puppet->Mood, MoodKey::Neutral);
    EXPECT_EQ(play.puppet->Target(), nullptr);
    EXPECT_EQ(Face(play), "Idle");

    // Another toy picked up meanwhile takes the eyes, and the timeout lets it be.
    play.scene->OnToyDragBegan(*toy);
    play.scene->OnToyDragEnded(*toy);
    Seconds(1);
    Toy* other = FreeToy(play, {-1.5f, -0.9f});
    play.scene->StartLookingAtToy(*other);
    // The check comes 3.5 s after the second drop, past its limit. Had that timeout still acted,
    // the mood would have gone below the Neutral left by the first one and the eyes would have let
    // go of the other toy.
    Seconds(2.5f);
    EXPECT_EQ(play.puppet->Mood, MoodKey::Neutral);
    EXPECT_EQ(play.puppet->Target(), &other->GetNode());
}

TEST(PlaytimeSceneController, PokesGetAReactionAtMostOnceIn0_8Seconds) {
    PlayScene play = LoadPlayScene(ToyJson("Block"));
    Frames(10);
    EXPECT_FALSE(play.scene->CanPoke) << "not in the first 0.8 s";
    Seconds(0.8f);
    ASSERT_TRUE(play.scene->CanPoke);
    play.scene->OnPokePuppet(*play.puppet);
    EXPECT_EQ(Face(play), "OnPoke");
    EXPECT_FALSE(play.scene->CanPoke);
    // The poke starts the wait afresh: 42 frames are 0.7 s, still too early, and 9 more make 0.85
    // s.
    Seconds(0.7f);
    EXPECT_FALSE(play.scene->CanPoke);
    Seconds(0.15f);
    EXPECT_TRUE(play.scene->CanPoke);
}

TEST(PlaytimeSceneController, EachToyKeepsItsReachLevelAndLevelsAreEvenlyDrawn) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Toy* toy = FreeToy(play, {1, -0.9f});
    // The first call draws the level and later calls must repeat it. With four levels, ten fresh
    // draws would all match only about once in a million runs.
    int level = play.scene->GetLevel(*toy);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(play.scene->GetLevel(*toy), level);
    play.scene->StartReachingForToy(*toy);
    auto* reach = dynamic_cast<Pudlet::BabyPuppet::ReachBodyBehaviour*>(play.puppet->BodyBehaviour());
    ASSERT_NE(reach, nullptr);
    EXPECT_FLOAT_EQ(reach->PullStrength, PlaytimeSceneController::ReachStrength(level));

    std::map<int, int> counts;
    // 400 draws over four levels give about 100 each. The bound of 60 lies more than four standard
    // deviations (about 8.7 each) below that, so an even draw practically never fails by chance.
    // The template allows many copies, so the pool does not run dry.
    for (int i = 0; i < 400; ++i) {
        Toy* copy = play.pool->CreateToy();
        ++counts[play.scene->GetLevel(*copy)];
        Engine::Node::Destroy(copy->GetNode());
    }
    ASSERT_EQ(counts.size(), 4u);
    for (auto [value, count] : counts)
        EXPECT_GT(count, 60) << "level " << value;
    // Only the levels 1 to 3 pull, each harder than the one before; the values on either side of
    // them give no strength.
    struct Case {
        int level;
        float strength;
    } cases[] = {{0, 0}, {1, 0.05f}, {2, 0.1f}, {3, 0.25f}, {4, 0}};
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(PlaytimeSceneController::ReachStrength(c.level), c.strength);
}
