// The food's behaviour driver over a bare baby with the food's faces.
#include <gtest/gtest.h>

#include "food_fixture.h"

using namespace FoodTesting;
using Pudlet::BabyPuppet::MoodKey;
using Pudlet::Food::FoodBlob;

TEST(FoodPuppetMaster, APokeIsAnsweredOnceInTwoAndAHalfSecondsEachTimeAStepHappier) {
    Engine::Random::SetSeed(41);
    FoodScene food = StartFoodScene();
    Frames(60 * 6);
    // Starting low leaves room to see single steps up: Low, Neutral, High, VeryHigh.
    food.puppet->Mood = MoodKey::Low;
    food.scene->OnPokePuppet(*food.puppet);
    EXPECT_EQ(food.FaceName(), "OnPoke");
    EXPECT_EQ(food.puppet->Mood, MoodKey::Neutral);
    // One second after the answered poke, so the next poke falls inside the pause and must leave
    // the mood alone.
    Frames(60);
    food.scene->OnPokePuppet(*food.puppet);
    EXPECT_EQ(food.puppet->Mood, MoodKey::Neutral);
    // 60 + 92 = 152 frames, just over the 150 that make 2.5 seconds. The pause is therefore
    // counted from the last answered poke, and the ignored one in between does not prolong it.
    Frames(92);
    food.scene->OnPokePuppet(*food.puppet);
    EXPECT_EQ(food.puppet->Mood, MoodKey::High);
    // The first of these reaches VeryHigh and the other two must hold it there, as there is no
    // higher step.
    for (int i = 0; i < 3; ++i) {
        Frames(152);
        food.scene->OnPokePuppet(*food.puppet);
    }
    EXPECT_EQ(food.puppet->Mood, MoodKey::VeryHigh);
}

TEST(FoodPuppetMaster, ABabyLeftAloneFeelsNeglectedEveryFiveSeconds) {
    Engine::Random::SetSeed(43);
    FoodScene food = StartFoodScene();
    Frames(60 * 6);
    ASSERT_EQ(food.FaceName(), "Idle");
    // Sets the clock to a known value, so that the reactions are due at 5 and 10 seconds. The 12
    // seconds watched below end before a third at 15.
    food.driver->SetMoodDecreaseTimer(5);
    int neglects = 0;
    float last = food.driver->MoodDecreaseTimer();
    for (int frame = 0; frame < 60 * 12; ++frame) {
        Frame();
        // Each neglect reaction sets the clock back to five seconds.
        if (food.driver->MoodDecreaseTimer() > last) {
            ++neglects;
            EXPECT_EQ(food.FaceName(), "OnNeglect");
            Engine::Node* target = food.puppet->Target();
            // The baby may look at nothing or at the bowl it wants, and the body has to agree: it
            // reaches only when there is a target.
            EXPECT_TRUE(!target || target == &food.driver->WantedBowl()->GetNode());
            EXPECT_EQ(food.BodyName(), target ? "Reach" : "Idle");
            EXPECT_NEAR(frame / 60.0f, 5.0f * static_cast<float>(neglects), 0.05f);
        }
        // Kept from frame to frame because the clock runs down: a value above the previous one can
        // only mean that it was set back.
        last = food.driver->MoodDecreaseTimer();
    }
    EXPECT_EQ(neglects, 2);
}

namespace {

// The face, body and mouth expected when food of a given mood is picked up.
struct Appetite {
    MoodKey mood;
    const char* face;
    const char* body;
    bool mouthOpen;
};

class FoodAppetite : public testing::TestWithParam<Appetite> {};

}  // namespace

TEST_P(FoodAppetite, TheFoodMoodDecidesTheMouthAndTheReach) {
    const Appetite& test = GetParam();
    {
        Engine::Random::SetSeed(45);
        FoodScene food = StartFoodScene();
        Frames(60 * 6);
        // Overrides the mood that the deal gave this bowl, so the case does not depend on the
        // cards. It has to come before the pick-up, which is when the baby reacts to it.
        food.Bowl(0).SetFoodMood(test.mood);
        FoodBlob& blob = *food.Bowl(0).FoodBlobs().front().Get();
        food.scene->PickedUpFood(blob);
        EXPECT_EQ(food.FaceName(), test.face);
        EXPECT_EQ(food.BodyName(), test.body);
        EXPECT_EQ(food.driver->IsMouthOpen(), test.mouthOpen);
        EXPECT_EQ(food.puppet->Mood, test.mood);
        EXPECT_EQ(food.puppet->Target(), &blob.GetNode());
    }
}

// The mouth does not follow the reach: it is open for Low, where the body stays idle, and shut for
// High, where the body reaches.
INSTANTIATE_TEST_SUITE_P(Moods, FoodAppetite,
                         testing::Values(Appetite{MoodKey::VeryLow, "AvoidFood", "Avoid", false},
                                         Appetite{MoodKey::Low, "WantFood", "Idle", true},
                                         Appetite{MoodKey::Neutral, "WantFood", "Idle", false},
                                         Appetite{MoodKey::High, "WantFood", "Reach", false},
                                         Appetite{MoodKey::VeryHigh, "WantFood", "Reach", true}));

TEST(FoodPuppetMaster, ABlobEatenIsChewedThenEnjoyedAndNotMournedAsLost) {
    Engine::Random::SetSeed(47);
    FoodScene food = StartFoodScene();
    Frames(60 * 6);
    FoodBlob& blob = *food.Bowl(0).FoodBlobs().front().Get();
    food.scene->PickedUpFood(blob);
    // From here the baby has no target any more, and the blob's end below must not interrupt the
    // chewing.
    food.scene->FoodGoingInMouth(blob);
    EXPECT_EQ(food.FaceName(), "Chew");
    EXPECT_EQ(food.puppet->Target(), nullptr);
    blob.Deactivate();
    EXPECT_EQ(food.FaceName(), "Chew");
    // The chewing ends when its face gives way; here the baby's first face takes over, as a single take does.
    food.puppet->SetFaceBehaviour("Idle");
    Frame();
    EXPECT_EQ(food.FaceName(), "FedReaction");
    // The reaction outlasts these 80 frames but not the 20 after them, so it takes somewhere
    // between 1.3 and 1.7 seconds.
    Frames(80);
    EXPECT_EQ(food.FaceName(), "FedReaction");
    Frames(20);
    EXPECT_EQ(food.FaceName(), "Idle");
}

TEST(FoodPuppetMaster, ALostBlobThatTheBabyWatchedIsMourned) {
    Engine::Random::SetSeed(49);
    FoodScene food = StartFoodScene();
    Frames(60 * 6);
    FoodBlob& watched = *food.Bowl(0).FoodBlobs().front().Get();
    // First and last blob of the same bowl, which must hold at least two for them to differ.
    FoodBlob& other = *food.Bowl(0).FoodBlobs().back().Get();
    food.scene->StartedPlayingWithFood(watched);
    // The unwatched blob goes first: had the order been reversed, the discard face would already
    // be showing and this check would prove nothing.
    other.Deactivate();
    EXPECT_EQ(food.FaceName(), "Interested");
    watched.Deactivate();
    EXPECT_EQ(food.FaceName(), "OnBlobDiscard");
}
