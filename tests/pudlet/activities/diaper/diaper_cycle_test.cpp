// The cycle of fill, pull, wipe and a clean diaper, in a small diaper scene with a bare puppet.
#include <gtest/gtest.h>

#include "diaper_fixture.h"
#include "platform/core/time.h"

using namespace Engine;
using namespace Pudlet::Diaper;
using namespace DiaperTesting;

namespace {

constexpr Vector2 WORN{0, -1};

void Press(Vector2 at) {
    Finger(PointerEvent::Kind::Down, at);
}

void Lift(Vector2 at) {
    Finger(PointerEvent::Kind::Up, at);
}

}  // namespace

TEST(DiaperCycle, FillsAfterTwoSecondsAndOnlyTheFullDiaperComesOffUnderTheFinger) {
    DiaperScene diaper = LoadDiaperScene();
    ASSERT_EQ(DiaperSceneController::Current(), diaper.scene);
    Frame();
    EXPECT_EQ(FaceName(diaper), "OnSceneEnter");
    EXPECT_TRUE(diaper.driver->CanBeDistracted);

    // A touch on the diaper before it is full is ignored, also once held.
    Press(WORN);
    Frames(30);
    EXPECT_EQ(diaper.scene->GetDirtyDiaper(), nullptr);
    Lift(WORN);
    Frames(2);

    Frames(100);  // past 2 s
    EXPECT_EQ(FaceName(diaper), "OnDiaperFill");
    EXPECT_FALSE(diaper.driver->CanBeDistracted);
    EXPECT_FALSE(diaper.scene->IsDiaperFull);
    FillAndFinish(diaper);
    EXPECT_EQ(FaceName(diaper), "OnPostDiaperFill");
    EXPECT_TRUE(diaper.driver->CanBeDistracted);

    Press(WORN);
    Frame();
    Frame();
    DirtyDiaper* loose = diaper.scene->GetDirtyDiaper();
    ASSERT_NE(loose, nullptr);
    EXPECT_FALSE(diaper.scene->IsDiaperFull);
    EXPECT_TRUE(diaper.stain->IsReady);
    EXPECT_FALSE(diaper.root->Find("Overlay/Worn")->ActiveSelf());
    EXPECT_EQ(diaper.puppet->Target(), &loose->GetNode());
    EXPECT_EQ(FaceName(diaper), "AvoidDiaper");
    EXPECT_EQ(loose->Touch(), diaper.overlay->Touch());
    // The diaper was made at the overlay's centre and moved 1 toward the camera as it started.
    EXPECT_NEAR(loose->GetNode().Position().z, -1.6f, 1e-4f);

    // Dragged up and left, it follows the finger.
    Finger(PointerEvent::Kind::Move, {-1, 0});
    Frames(40);
    EXPECT_NEAR(loose->GetNode().Position().x, -1, 0.05f);
    EXPECT_NEAR(loose->GetNode().Position().y, 0, 0.05f);
}

// Let go away from the can, the diaper falls out of the play area, counts as gone and, once the stain is wiped,
// Plivet brings a new diaper and the cycle starts again.
TEST(DiaperCycle, ALostDiaperAndACleanStainBringPlivetAndANewCycle) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    FillAndFinish(diaper);
    Press(WORN);
    Frames(2);
    DirtyDiaper* loose = diaper.scene->GetDirtyDiaper();
    ASSERT_NE(loose, nullptr);
    Lift(WORN);
    Frame();
    Frame();
    EXPECT_TRUE(loose->Tossed);
    EXPECT_FALSE(loose->IsGoingInTrash);

    // Wipe the stain clean while the diaper still falls.
    Frames(110);  // the stain has faded in
    ASSERT_TRUE(diaper.stain->HasFadedIn());
    diaper.stain->FadeOutStain(0.45f);
    Frames(45);  // the last tenth fades by itself
    EXPECT_TRUE(diaper.stain->CleanedUp);
    EXPECT_EQ(FaceName(diaper), "OnClean");
    EXPECT_NE(diaper.scene->GetDirtyDiaper(), nullptr);  // still falling: Plivet waits

    for (int i = 0; i < 300 && diaper.scene->GetDirtyDiaper(); ++i)
        Frame();
    ASSERT_EQ(diaper.scene->GetDirtyDiaper(), nullptr);
    EXPECT_FALSE(loose->GetNode().ActiveSelf());
    EXPECT_EQ(FaceName(diaper), "OnDisposeDiaper");

    Frames(100);  // 1.5 s wait, then the slide starts
    EXPECT_TRUE(diaper.root->Find("Plivet/Clean")->ActiveSelf());
    EXPECT_GT(diaper.plivet->GetNode().Position().x, -4);
    Frames(100);  // the slide and half a second
    EXPECT_TRUE(diaper.overlay->DirtyDiaperOnPuppet);
    EXPECT_FALSE(diaper.overlay->PulledDiaperOff);
    EXPECT_TRUE(diaper.root->Find("Overlay/Worn")->ActiveSelf());
    EXPECT_EQ(FaceName(diaper), "OnNewDiaper");
    EXPECT_EQ(diaper.puppet->Target(), nullptr);
    EXPECT_FALSE(diaper.root->Find("Plivet/Clean")->ActiveSelf());
    Frames(125);
    EXPECT_EQ(FaceName(diaper), "OnSceneEnter");
    Frames(125);
    EXPECT_EQ(FaceName(diaper), "OnDiaperFill");
}

// A diaper pulled off before the new stain has faded in does not count the stain as clean, and the stain that
// then fades in can still be wiped.
TEST(DiaperCycle, AStainStillFadingInIsNeitherCleanNorWipedAway) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    FillAndFinish(diaper);  // a few frames after the fill: the fade-in waits 1.2 s
    Press(WORN);
    Frames(3);
    ASSERT_NE(diaper.scene->GetDirtyDiaper(), nullptr);
    EXPECT_TRUE(diaper.stain->IsReady);
    EXPECT_FALSE(diaper.stain->CanBeWiped());
    Frames(10);
    EXPECT_FALSE(diaper.stain->CleanedUp);
    Frames(90);
    EXPECT_TRUE(diaper.stain->HasFadedIn());
    EXPECT_NEAR(diaper.stain->StainAlpha(), 0.5f, 0.02f);
    EXPECT_TRUE(diaper.stain->CanBeWiped());
    EXPECT_FALSE(diaper.stain->CleanedUp);
}

// The stain fades in 1.2 s after the fill, reaching half opacity 1.7 s after it; a first wipe shows "OnWipe" and a
// second follows below a third.
TEST(DiaperCycle, TheStainFadesInAndEachWipeStepShowsOnWipe) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    for (int i = 0; i < 200 && FaceName(diaper) != "OnDiaperFill"; ++i)
        Frame();
    Frames(70);
    EXPECT_EQ(diaper.stain->StainAlpha(), 0);
    Frames(35);
    EXPECT_NEAR(diaper.stain->StainAlpha(), 0.5f, 0.01f);
    EXPECT_EQ(diaper.stain->StainLevel(), 4);
    diaper.puppet->SetFaceBehaviour("OnSceneEnter");
    diaper.stain->FadeOutStain(0.01f);
    EXPECT_EQ(FaceName(diaper), "OnWipe");
    EXPECT_EQ(diaper.stain->StainLevel(), 2);
    diaper.puppet->SetFaceBehaviour("OnSceneEnter");
    diaper.stain->FadeOutStain(0.1f);  // 0.39: still level 2
    EXPECT_EQ(FaceName(diaper), "OnSceneEnter");
    diaper.stain->FadeOutStain(0.1f);  // 0.29
    EXPECT_EQ(FaceName(diaper), "OnWipe");
    EXPECT_EQ(diaper.stain->StainLevel(), 1);
    EXPECT_FALSE(diaper.stain->CleanedUp);  // not ready before the pull: no self-fade either
    Frames(60);
    EXPECT_NEAR(diaper.stain->StainAlpha(), 0.29f, 1e-4f);
}
