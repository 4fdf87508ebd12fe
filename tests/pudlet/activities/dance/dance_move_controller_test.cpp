// The dance's behaviour driver: warming up, dance steps, the dance's own score, cooling down and resting.
#include <gtest/gtest.h>

#include "dance_fixture.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_move.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/puppet/face/face.h"

using namespace Engine;
using namespace Pudlet::Dance;
using DanceTesting::FaceName;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using Pudlet::BabyPuppet::MoodKey;

namespace {

const std::string TOY = DanceTesting::ItemJson("Dance/Toy", "Toy", "[2, -1, 0]", false);

struct Driver {
    DanceTesting::DanceScene dance;
    DanceItem* toy = nullptr;
    PoseAdapter* adapter = nullptr;
    DanceItemInstrument* instrument = nullptr;
    std::vector<DanceMove*> moves;
};

// Two moves: Sway of four steps over three poses, Hop of two steps over one; the dance's own score has two frames.
Driver LoadDriver() {
    Driver driver;
    driver.dance = DanceTesting::LoadDanceScene(TOY);
    driver.toy = &DanceTesting::Item(driver.dance, "Toy");
    driver.adapter = driver.dance.dance->GetPoseAdapter();
    driver.instrument = driver.dance.dance->Instrument();
    driver.instrument->Score = DanceTesting::Score({{DanceTesting::Clip("C")}, {DanceTesting::Clip("G")}});
    driver.moves = driver.dance.dance->Moves();
    driver.moves[0]->Poses = {DanceTesting::MakePose(0.1f), DanceTesting::MakePose(0.2f), DanceTesting::MakePose(0.3f)};
    driver.moves[1]->Poses = {DanceTesting::MakePose(-0.4f)};
    Frame();
    return driver;
}

// Triggers a little over a tenth of a second apart, so that every warmed-up one is a step.
void Triggers(Driver& driver, int count) {
    for (int i = 0; i < count; ++i) {
        driver.dance.dance->OnTriggerItem(*driver.toy);
        Frames(7);
    }
}

}  // namespace

TEST(DanceMoveController, StartsAtRestWithTheCooldownFace) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    EXPECT_TRUE(dance.IsResting);
    EXPECT_FLOAT_EQ(dance.Mood(), 0);
    EXPECT_EQ(driver.dance.puppet->Mood, MoodKey::VeryLow);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Cooldown");
    EXPECT_EQ(driver.moves.size(), 2u);
}

// Eight triggers from rest warm the baby to VeryHigh half a step at a time; the ninth is the first dance step and
// starts a move at its first pose, at intensity 0.08.
TEST(DanceMoveController, EightTriggersWarmUpAndTheNinthDances) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    for (int i = 1; i <= 8; ++i) {
        Triggers(driver, 1);
        EXPECT_FLOAT_EQ(dance.Mood(), 0.5f * static_cast<float>(i));
        EXPECT_EQ(static_cast<int>(driver.dance.puppet->Mood), i / 2);
        EXPECT_EQ(FaceName(*driver.dance.puppet), "Warmup");
        EXPECT_EQ(driver.dance.puppet->Target(), &driver.toy->GetNode());
    }
    EXPECT_TRUE(dance.IsWarmedUp());
    EXPECT_EQ(driver.adapter->TargetPose, nullptr);
    Triggers(driver, 1);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Dance");
    EXPECT_FALSE(dance.IsResting);
    DanceMove* move = dance.CurrentMove();
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->CurrentIndex, 0);
    EXPECT_EQ(move->StepCount, 1);
    EXPECT_EQ(driver.adapter->TargetPose, move->Poses[0]);
    EXPECT_FLOAT_EQ(driver.adapter->Intensity, 0.08f);
    EXPECT_EQ(driver.dance.puppet->Target(), &driver.toy->GetNode());
}

// Two triggers 0.05 s apart while dancing make one step; both refresh the trigger time.
TEST(DanceMoveController, StepsComeAtMostEveryTenthOfASecond) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    Triggers(driver, 9);
    DanceMove* move = dance.CurrentMove();
    dance.OnTriggerItem(*driver.toy);
    EXPECT_EQ(move->StepCount, 2);
    Frames(3);
    dance.OnTriggerItem(*driver.toy);
    EXPECT_EQ(move->StepCount, 2);
    EXPECT_FLOAT_EQ(dance.TriggerTimestamp, Time::Now());
}

// Once a move's steps are done the dance goes on to the next move's first pose.
TEST(DanceMoveController, ACompleteMoveGivesWayToTheNextMove) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    Triggers(driver, 9);
    dance.CurrentIndex = 0;  // Sway, whichever move the draw gave
    dance.CurrentMove()->ResetIndex();
    Triggers(driver, 4);
    EXPECT_EQ(dance.CurrentIndex, 0);
    EXPECT_EQ(dance.CurrentMove()->CurrentIndex, 0);  // poses 0, 1, 2, 0
    Triggers(driver, 1);
    EXPECT_EQ(dance.CurrentIndex, 1);
    EXPECT_EQ(driver.adapter->TargetPose, driver.moves[1]->Poses[0]);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Dance");
}

// The step from 0.96 reaches full intensity and lets the eyes go; only the step after it plays the dance's own
// score, frame after frame, before moving the pose.
TEST(DanceMoveController, FullIntensityReleasesTheTargetAndBringsInTheOwnScore) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    Triggers(driver, 8);
    Triggers(driver, 12);
    EXPECT_NEAR(driver.adapter->Intensity, 0.96f, 1e-5f);
    EXPECT_EQ(driver.instrument->CurrentFrame, 0);
    Triggers(driver, 1);
    EXPECT_EQ(driver.adapter->Intensity, 1.0f);
    EXPECT_EQ(driver.dance.puppet->Target(), nullptr);
    EXPECT_EQ(driver.instrument->CurrentFrame, 0);
    Triggers(driver, 1);
    EXPECT_EQ(driver.instrument->CurrentFrame, 1);
    Triggers(driver, 1);
    EXPECT_EQ(driver.instrument->CurrentFrame, 0);
    EXPECT_EQ(dance.Mood(), 4);
}

// Left alone for 1.66 s a dancing baby drops half a mood step with the cooldown face; a trigger then warms it
// straight back up and it dances on with the same move. After 3.32 s alone it rests: no pose, mood VeryLow, the
// score back at its start, and its next dance starts on a new move.
TEST(DanceMoveController, CoolsDownAfterAPauseAndRestsAfterALongerOne) {
    Driver driver = LoadDriver();
    DanceMoveController& dance = *driver.dance.dance;
    Triggers(driver, 22);
    EXPECT_EQ(driver.instrument->CurrentFrame, 1);
    DanceMove* move = dance.CurrentMove();
    move->DurationInSteps = 100;  // so that it cannot be complete when the dance goes on
    int steps = move->StepCount;
    float last = dance.TriggerTimestamp;
    while (Time::Now() - last <= 1.66f)
        Frame();
    EXPECT_NEAR(Time::Now() - last, 1.66f, 1.0f / 60);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Cooldown");
    EXPECT_FLOAT_EQ(dance.Mood(), 3.5f);
    EXPECT_EQ(driver.dance.puppet->Mood, MoodKey::High);
    EXPECT_EQ(driver.dance.puppet->Target(), &driver.dance.puppet->GetFace()->GetNode());
    EXPECT_NE(driver.adapter->TargetPose, nullptr);

    Triggers(driver, 2);  // back to VeryHigh, then a step of the same move
    EXPECT_EQ(dance.CurrentMove(), move);
    EXPECT_EQ(move->StepCount, steps + 1);
    EXPECT_FALSE(dance.IsResting);

    Frames(static_cast<int>(3.4f * 60) - 7);
    EXPECT_TRUE(dance.IsResting);
    EXPECT_EQ(driver.dance.puppet->Mood, MoodKey::VeryLow);
    EXPECT_EQ(driver.adapter->TargetPose, nullptr);
    EXPECT_EQ(driver.adapter->CurrentPose, nullptr);
    EXPECT_FLOAT_EQ(driver.adapter->Intensity, 0);
    EXPECT_EQ(driver.instrument->CurrentFrame, 0);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Cooldown");
}

// Without moves a warmed-up trigger changes nothing but the trigger time.
TEST(DanceMoveController, WithoutMovesWarmedUpTriggersOnlyKeepTime) {
    Driver driver;
    driver.dance = DanceTesting::LoadDanceScene(TOY, true, "");
    driver.toy = &DanceTesting::Item(driver.dance, "Toy");
    Frame();
    DanceMoveController& dance = *driver.dance.dance;
    EXPECT_FALSE(dance.HasMoves());
    EXPECT_EQ(dance.CurrentMove(), nullptr);
    Triggers(driver, 10);
    EXPECT_TRUE(dance.IsResting);
    EXPECT_EQ(FaceName(*driver.dance.puppet), "Warmup");
    EXPECT_FLOAT_EQ(dance.TriggerTimestamp, Time::Now() - 7.0f / 60);
}
