// The dress-up's behaviour driver: moods, gaze, panic, nods and head shakes, and boredom.

#include <gtest/gtest.h>

#include "dress_fixture.h"
#include "pudlet/activities/dress/dress_face_behaviour.h"
#include "pudlet/puppet/torso.h"

using namespace DressTesting;
using Pudlet::BabyPuppet::MoodKey;
using Pudlet::Dress::DressEvent;
using Pudlet::Dress::DressItem;

// Calls the behaviour driver's handlers directly, without finger input, and checks what they do to
// the puppet. Grabbing, dragging, applying and discarding an item change the puppet's mood,
// target, face and body behaviour, and set the driver's PanicTarget, which the puppet's PanicLevel
// then follows over the frames. The current target ties the handlers together: a drag without one
// acts as a grab, and discarding an item that is not the target is ignored. Boredom comes from
// time passing, so those tests just run frames. The last test samples the nod and head shake
// formula without a scene.
TEST(DressBehaviour, WithNoExpressionPlayingTheFaceMayChange) {
    DressScene dress = LoadDressScene();
    ASSERT_EQ(dress.puppet->GetFaceExpression(), nullptr);
    EXPECT_TRUE(dress.driver->CanChangeFaceExpression());
    EXPECT_TRUE(dress.driver->CanChangeFaceBehaviour());
}

TEST(DressBehaviour, AGrabTurnsTheBabyToTheItemByItsAppeal) {
    struct Case {
        MoodKey appeal;
        const char* body;
    };
    // The appeal is taken over as the mood, and it also picks the body behaviour: below neutral
    // avoids, neutral idles, above neutral reaches. The face is the same in all five cases.
    for (Case c : {Case{MoodKey::VeryLow, "Avoid"}, Case{MoodKey::Low, "Avoid"}, Case{MoodKey::Neutral, "Idle"},
                   Case{MoodKey::High, "Reach"}, Case{MoodKey::VeryHigh, "Reach"}}) {
        DressScene dress = LoadDressScene();
        DressItem* hat = RevealAndSettle(*dress.hats, 1);
        hat->Appeal = c.appeal;
        dress.driver->OnGrabItem(*hat);
        EXPECT_EQ(dress.puppet->Mood, c.appeal);
        EXPECT_EQ(dress.puppet->Target(), &hat->GetNode());
        EXPECT_EQ(BodyName(*dress.puppet), c.body);
        EXPECT_EQ(FaceName(*dress.puppet), "OnGrabItem");
    }
}

TEST(DressBehaviour, DraggingCloseToTheBodyRaisesThePanicTowardsOne) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats, 1);
    dress.driver->OnGrabItem(*hat);
    Engine::Vector2 tip = dress.puppet->GetTorso()->RestingEndPoint();
    struct Case {
        float distance;
        float panic;
    };
    // The panic falls in a straight line from 1 at the torso's resting end point to 0 at a
    // distance of 2, so a distance of 1 gives 1 - 1 / 2 = 0.5. Further out it stays at 0 and does
    // not go negative.
    for (Case c : {Case{0, 1}, Case{1, 0.5f}, Case{2, 0}, Case{5, 0}}) {
        hat->SetPosition(tip + Engine::Vector2(c.distance, 0));
        dress.driver->OnDragItem(*hat);
        EXPECT_NEAR(dress.driver->PanicTarget, c.panic, 1e-5f) << c.distance;
    }
    hat->SetPosition(tip);
    dress.driver->OnDragItem(*hat);
    // OnDragItem sets just the target value. The level starts from 0 here to show that it climbs
    // to the target by itself within 60 frames.
    dress.puppet->PanicLevel = 0;
    Frames(60);
    EXPECT_GT(dress.puppet->PanicLevel, 0.99f);
}

TEST(DressBehaviour, ADragWithNoTargetTakesUpTheGrabLate) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats, 1);
    ASSERT_EQ(dress.puppet->Target(), nullptr);
    // OnGrabItem was never called, so the drag itself has to set the target and the face.
    dress.driver->OnDragItem(*hat);
    EXPECT_EQ(dress.puppet->Target(), &hat->GetNode());
    EXPECT_EQ(FaceName(*dress.puppet), "OnGrabItem");
}

TEST(DressBehaviour, PuttingAnItemOnResetsPanicAndAlwaysRestartsTheAttachFace) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats, 1);
    hat->Appeal = MoodKey::High;
    dress.driver->OnGrabItem(*hat);
    // Set by hand to a value other than 0, so that the reset in OnApplyItem can be seen.
    dress.driver->PanicTarget = 0.8f;
    dress.driver->OnApplyItem(*hat);
    EXPECT_EQ(dress.driver->PanicTarget, 0);
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    EXPECT_EQ(dress.puppet->Mood, MoodKey::High);
    EXPECT_EQ(BodyName(*dress.puppet), "Idle");
    EXPECT_EQ(FaceName(*dress.puppet), "OnAttachItem");
    // Ten frames let the attach face's clock run. The second apply asks for the face that is
    // already playing, and a smaller time afterwards proves that it was restarted and not left as
    // it was.
    Frames(10);
    float since = dress.puppet->FaceBehaviour()->TimeSinceEnabled();
    dress.driver->OnApplyItem(*hat);
    EXPECT_LT(dress.puppet->FaceBehaviour()->TimeSinceEnabled(), since);
}

TEST(DressBehaviour, LosingALikedItemMakesTheBabySadAndADislikedOneLeavesItNeutral) {
    struct Case {
        MoodKey appeal;
        MoodKey after;
    };
    // Losing a liked item mirrors its appeal around neutral, so VeryHigh turns into VeryLow and
    // High into Low. A disliked item does not mirror upwards: the baby ends up neutral, not happy.
    for (Case c : {Case{MoodKey::VeryHigh, MoodKey::VeryLow}, Case{MoodKey::High, MoodKey::Low},
                   Case{MoodKey::Low, MoodKey::Neutral}, Case{MoodKey::VeryLow, MoodKey::Neutral}}) {
        DressScene dress = LoadDressScene();
        DressItem* hat = RevealAndSettle(*dress.hats, 1);
        hat->Appeal = c.appeal;
        // The grab makes the hat the baby's target; without it the discard would be ignored.
        dress.driver->OnGrabItem(*hat);
        dress.driver->PanicTarget = 1;
        dress.driver->OnDiscardItem(*hat);
        EXPECT_EQ(dress.puppet->Mood, c.after) << static_cast<int>(c.appeal);
        EXPECT_EQ(dress.driver->PanicTarget, 0);
        EXPECT_EQ(dress.puppet->Target(), nullptr);
        EXPECT_EQ(FaceName(*dress.puppet), "OnDiscardItem");
        EXPECT_EQ(BodyName(*dress.puppet), "Idle");
    }
}

TEST(DressBehaviour, DiscardingAnItemTheBabyIsNotWatchingChangesNothing) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats, 1);
    DressItem* bow = RevealAndSettle(*dress.bows, 1);
    dress.driver->OnGrabItem(*hat);
    MoodKey mood = dress.puppet->Mood;
    // The bow is loose in the scene, but the hat is the target, so target, mood and face must all
    // stay as the grab left them.
    dress.driver->OnDiscardItem(*bow);
    EXPECT_EQ(dress.puppet->Target(), &hat->GetNode());
    EXPECT_EQ(dress.puppet->Mood, mood);
    EXPECT_EQ(FaceName(*dress.puppet), "OnGrabItem");
}

TEST(DressBehaviour, LeftAloneTheBabyLooksAtALooseItemThenAtNothing) {
    DressScene dress = LoadDressScene();
    DressItem* hat = RevealAndSettle(*dress.hats, 1);
    dress.puppet->SetFaceBehaviour("Idle");
    // 3 * 60 + 2 = 182 frames, just past three seconds at 60 frames a second, so boredom has set
    // in once but not twice.
    Frames(3 * 60 + 2);
    EXPECT_EQ(FaceName(*dress.puppet), "OnBored");
    EXPECT_EQ(dress.puppet->Target(), &hat->GetNode());
    Frames(3 * 60 + 2);
    EXPECT_EQ(FaceName(*dress.puppet), "OnBored");
    // The face is OnBored both times, so the target is what tells the two rounds apart: first the
    // hat, then nothing.
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    EXPECT_EQ(dress.puppet->Mood, MoodKey::Neutral);
}

TEST(DressBehaviour, WithNothingLyingAroundABoredBabyJustReplaysOnBored) {
    DressScene dress = LoadDressScene();
    dress.puppet->SetFaceBehaviour("Idle");
    Frames(3 * 60 + 2);
    EXPECT_EQ(FaceName(*dress.puppet), "OnBored");
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    EXPECT_LT(dress.puppet->FaceBehaviour()->TimeSinceEnabled(), 0.1f);
    Frames(3 * 60 + 2);
    EXPECT_EQ(dress.puppet->Target(), nullptr);
    // The face's name cannot show a replay. Had OnBored simply kept playing since the first round,
    // its time would be about three seconds by now.
    EXPECT_LT(dress.puppet->FaceBehaviour()->TimeSinceEnabled(), 0.1f);
}

TEST(DressBehaviour, ALikedItemCloseByMakesANodAndADislikedOneAHeadShake) {
    struct Case {
        int mood;
        float panic;
        float maxUp;
        float maxRight;
    };
    // The offset grows with the mood's distance from 2 and with the panic. Mood 3 is half way from
    // 2 to 4, so its nod reaches 0.75 * 0.5 = 0.375. Mood 2, or a panic of 0, gives no movement at
    // all.
    for (Case c :
         {Case{4, 1, 0.75f, 0}, Case{3, 1, 0.75f * 0.5f, 0}, Case{0, 1, 0, 1.5f}, Case{2, 1, 0, 0}, Case{4, 0, 0, 0}}) {
        float up = 0, right = 0;
        // The largest offset is found by sampling 240 steps from 0 up to just below 1. A sample
        // may fall slightly beside the peak, hence the tolerance of 0.01 below.
        for (int i = 0; i < 240; ++i) {
            Engine::Vector2 offset = Pudlet::Dress::DressFaceBehaviour::OffsetFor(c.mood, c.panic, i / 240.0f);
            up = std::max(up, std::fabs(offset.y));
            right = std::max(right, std::fabs(offset.x));
        }
        EXPECT_NEAR(up, c.maxUp, 0.01f) << c.mood << " " << c.panic;
        EXPECT_NEAR(right, c.maxRight, 0.01f) << c.mood << " " << c.panic;
    }
}
