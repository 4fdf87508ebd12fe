// The deal of the bowls, their replacement, and the mood deck, in the small food scene.
#include <gtest/gtest.h>

#include <set>

#include "food_fixture.h"
#include "foundation/touch/touch.h"
#include "platform/core/log.h"
#include "support/log_capture.h"

using namespace FoodTesting;
using Pudlet::BabyPuppet::MoodKey;
using Pudlet::Food::BowlController;
using Pudlet::Food::FoodBlob;

namespace {

// One wanted, one neutral and one disliked bowl, each of another template, with the driver eyeing the wanted one.
void ExpectOneOfEachCard(const FoodScene& food) {
    ASSERT_EQ(food.scene->Bowls().size(), 3u);
    int wanted = 0, neutral = 0, disliked = 0;
    std::set<std::string> kinds;
    for (size_t i = 0; i < 3; ++i) {
        BowlController& bowl = food.Bowl(i);
        kinds.insert(bowl.GetNode().Name());
        MoodKey mood = bowl.FoodMood();
        wanted += mood == MoodKey::High || mood == MoodKey::VeryHigh;
        neutral += mood == MoodKey::Neutral;
        disliked += mood == MoodKey::VeryLow || mood == MoodKey::Low;
        if (mood >= MoodKey::High) {
            EXPECT_EQ(food.driver->WantedBowl(), &bowl);
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
    EXPECT_EQ(wanted, 1);
    EXPECT_EQ(neutral, 1);
    EXPECT_EQ(disliked, 1);
}

void UseUp(BowlController& bowl) {
    for (const auto& blob : bowl.FoodBlobs())
        if (FoodBlob* alive = blob.Get(); alive && alive->IsAlive())
            alive->Deactivate();
}

}  // namespace

TEST(FoodSceneController, EachSetIsOneWantedOneNeutralAndOneDislikedBowlSlidingInInTurn) {
    Engine::Random::SetSeed(7);
    FoodScene food = StartFoodScene();
    ExpectOneOfEachCard(food);
    // Bowl i waits i + 1 s, then slides for 1.5 s; the baby turns to each as it arrives.
    Engine::Node& spawn0 = *food.root->Find("Slots/Spawn0");
    EXPECT_EQ(food.Bowl(0).GetNode().Position(), spawn0.Position());
    Frames(60 * 2 + 40);
    EXPECT_NEAR(food.Bowl(0).GetNode().Position().x, -1.6f, 0.01f);
    EXPECT_EQ(food.puppet->Target(), &food.Bowl(0).GetNode());
    EXPECT_EQ(food.FaceName(), "Interested");
    EXPECT_NEAR(food.Bowl(2).GetNode().Position().x, 6, 0.001f);
    Frames(60 * 2);
    EXPECT_EQ(food.puppet->Target(), &food.Bowl(2).GetNode());
    EXPECT_EQ(food.puppet->Mood, food.Bowl(2).FoodMood());
    // A little over five seconds after the start the baby rests.
    Frames(30);
    EXPECT_EQ(food.FaceName(), "Idle");
    EXPECT_EQ(food.puppet->Target(), nullptr);

    // Every set after a replacement is dealt from a full deck again.
    for (int set = 0; set < 3; ++set) {
        food.scene->ReplaceAllBowls();
        Frames(60 * 3);
        ExpectOneOfEachCard(food);
        for (size_t i = 0; i < 3; ++i) {
            EXPECT_FALSE(food.Bowl(i).IsLeaving());
        }
    }
}

TEST(FoodSceneController, TheThirdEmptyBowlReplacesTheSetAndAnEmptyingOnTheWayOutCountsForNothing) {
    Engine::Random::SetSeed(3);
    FoodScene food = StartFoodScene(2);
    Frames(60 * 6);
    std::vector<Engine::Ref<BowlController>> oldSet = food.scene->Bowls();
    UseUp(food.Bowl(0));
    UseUp(food.Bowl(1));
    Frame();
    EXPECT_EQ(food.scene->EmptyBowlCount(), 2);
    EXPECT_FALSE(food.Bowl(0).IsLeaving());
    UseUp(food.Bowl(2));
    EXPECT_EQ(food.FaceName(), "OnFinishedFood");
    EXPECT_EQ(food.scene->EmptyBowlCount(), 0);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(food.Bowl(i).IsLeaving());
    }

    // All bowls are gone and replaced 2.8 s later, each into its predecessor's slot.
    Frames(60 * 3);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(food.Bowl(i).IsLeaving());
        EXPECT_FALSE(oldSet[i]);
    }
    EXPECT_EQ(food.scene->EmptyBowlCount(), 0);
}

TEST(FoodSceneController, ABowlEmptiedWhileSlidingOutDoesNotCountTowardTheNextSet) {
    Engine::Random::SetSeed(5);
    FoodScene food = StartFoodScene(2);
    Frames(60 * 6);
    food.scene->ReplaceAllBowls();
    Frames(20);
    UseUp(food.Bowl(1));
    EXPECT_EQ(food.scene->EmptyBowlCount(), 0);
    Frames(60 * 8);
    // The new set: emptying two of its bowls still leaves it on the table.
    UseUp(food.Bowl(0));
    UseUp(food.Bowl(1));
    Frame();
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_FALSE(food.Bowl(i).IsLeaving());
    }
}

TEST(FoodSceneController, EveryScoopRestartsTheFifteenSecondClock) {
    Engine::Random::SetSeed(11);
    FoodScene food = StartFoodScene();
    Frames(60 * 10);
    EXPECT_FALSE(food.scene->ShouldCountDown());
    FoodBlob& first = *food.Bowl(0).FoodBlobs().front().Get();
    food.scene->StartedPlayingWithFood(first);
    Frames(60 * 10);
    food.scene->StartedPlayingWithFood(first);
    Frames(60 * 15 - 10);
    EXPECT_FALSE(food.Bowl(0).IsLeaving());
    Frames(20);
    EXPECT_TRUE(food.Bowl(0).IsLeaving());
    EXPECT_FALSE(food.scene->ShouldCountDown());
    // Without a scoop the new set stays until it is eaten up.
    Frames(60 * 30);
    EXPECT_FALSE(food.Bowl(0).IsLeaving());
}

TEST(FoodSceneController, FewerThanThreeBowlTemplatesIsASetUpErrorRatherThanAnEndlessDeal) {
    auto log = Testing::LogCapture::Install();
    FoodScene food = StartFoodScene(3, 2);
    EXPECT_EQ(log->Count(Engine::LogType::Exception, "at least 3 different bowl templates, and has 2"), 1);
    EXPECT_EQ(food.scene->Bowls().size(), 2u);
    Frames(10);
}

TEST(FoodSceneController, ABlobHeldWhenTheSetIsReplacedVanishesUncounted) {
    Engine::Random::SetSeed(2);
    FoodScene food = StartFoodScene(3);
    Frames(60 * 6);
    BowlController& bowl = food.Bowl(0);
    FoodBlob& blob = *bowl.FoodBlobs().front().Get();
    Engine::Vector2 at(blob.GetNode().Position());
    Pointer(Engine::PointerEvent::Kind::Down, at);
    Frames(3);
    ASSERT_TRUE(blob.IsGrabbed());
    food.scene->ReplaceAllBowls();
    EXPECT_FALSE(blob.GetNode().ActiveSelf());
    EXPECT_EQ(bowl.CurrentBlobCount(), 3);
    Pointer(Engine::PointerEvent::Kind::Up, at);
    Frames(2);
}

// The controller holds one touch at a time that nothing above it took, and lets it go when it ends.
TEST(FoodSceneController, HoldsOneTouchAtATime) {
    FoodScene food = StartFoodScene();
    auto first = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    auto second = std::make_shared<KavoTouch::Touch>(2, 0.0f);
    EXPECT_TRUE(food.scene->OnTouchBegan(first));
    EXPECT_FALSE(food.scene->OnTouchBegan(second));
    food.scene->OnTouchEnded(second);
    EXPECT_EQ(food.scene->Touch(), first);
    food.scene->OnTouchCancelled(first);
    EXPECT_EQ(food.scene->Touch(), nullptr);
    EXPECT_TRUE(food.scene->OnTouchBegan(second));
}
