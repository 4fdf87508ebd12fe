// The tissue box's pull, the tissue pool, wiping the stain and tissues that leave play.
#include <gtest/gtest.h>

#include "diaper_fixture.h"
#include "platform/core/time.h"

using namespace Engine;
using namespace Pudlet::Diaper;
using namespace DiaperTesting;

TEST(TissueBox, PullingThePaperOneUnitGivesATissueThatFollowsTheFinger) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    EXPECT_EQ(diaper.box->PooledTissues().size(), 30u);
    EXPECT_FALSE(diaper.root->Find("Box/Tissue")->ActiveSelf());

    Finger(PointerEvent::Kind::Down, {-2.0f, -1.4f});
    Frames(2);
    ASSERT_NE(diaper.box->Touch(), nullptr);
    EXPECT_EQ(diaper.puppet->Target(), diaper.root->Find("Box/PullTop"));
    Finger(PointerEvent::Kind::Move, {-2.0f, -0.5f});  // 0.8 from the pull point: stretched, not yet free
    Frames(30);
    EXPECT_EQ(diaper.box->ActiveTissueCount(), 0);
    EXPECT_GT(diaper.root->Find("Box/Turn/Paper")->LocalScale().y, 1.5f);
    Finger(PointerEvent::Kind::Move, {-2.0f, -0.25f});
    Frames(2);
    ASSERT_EQ(diaper.box->ActiveTissueCount(), 1);
    Tissue& tissue = *diaper.box->ActiveTissues().front();
    EXPECT_EQ(diaper.box->Touch(), nullptr);
    EXPECT_NE(tissue.Touch(), nullptr);
    EXPECT_EQ(diaper.puppet->Target(), &tissue.GetNode());
    EXPECT_EQ(FaceName(diaper), "OnGetTissue");
    EXPECT_EQ(tissue.GetNode().Position().z, Tissue::HANDED_OUT_DEPTH);
    Frames(40);
    EXPECT_NEAR(tissue.GetNode().Position().y, -0.25f, 0.02f);

    // Let go, it crumples and falls, and goes back to the box once out of the play area.
    Finger(PointerEvent::Kind::Up, {-2.0f, -0.25f});
    Frames(2);
    EXPECT_TRUE(tissue.Tossed);
    for (int i = 0; i < 200 && tissue.GetNode().ActiveSelf(); ++i)
        Frame();
    EXPECT_FALSE(tissue.GetNode().ActiveSelf());
    EXPECT_EQ(diaper.box->ActiveTissueCount(), 0);
    EXPECT_FALSE(tissue.Tossed);
}

// With every tissue out, a full pull gives none: the paper snaps back and stretches again under the same finger.
TEST(TissueBox, WithAllThirtyOutThePaperSnapsBack) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    for (int i = 0; i < 30; ++i) {
        Tissue* tissue = diaper.box->GetTissue();
        ASSERT_NE(tissue, nullptr);
        tissue->Gravity = 0;  // they stay out of the box
    }
    EXPECT_EQ(diaper.box->GetTissue(), nullptr);
    Finger(PointerEvent::Kind::Down, {-2.0f, -1.4f});
    Frames(2);
    Finger(PointerEvent::Kind::Move, {-2.0f, -0.2f});
    float shortest = 10;
    for (int i = 0; i < 40; ++i) {
        Frame();
        shortest = std::min(shortest, diaper.root->Find("Box/Turn/Paper")->LocalScale().y);
    }
    EXPECT_LT(shortest, 0.4f);
    EXPECT_NE(diaper.box->Touch(), nullptr);
    EXPECT_EQ(diaper.box->ActiveTissueCount(), 30);
}

// A tissue steered into the can that flies out over the top leaves play, and with it the can's list.
TEST(Tissue, ASteeredTissueLostAboveThePlayAreaLeavesTheCanClosed) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Tissue* tissue = diaper.box->GetTissue();
    ASSERT_NE(tissue, nullptr);
    Frame();
    tissue->Gravity = 0;
    tissue->GetNode().SetPosition({2.0f, 4.99f, -2});
    tissue->Velocity = {0, 0.05f};
    tissue->IsGoingInTrash = true;
    diaper.can->AddToIncoming(*tissue);
    Frames(2);
    EXPECT_FALSE(tissue->GetNode().ActiveSelf());
    EXPECT_FALSE(diaper.can->IsIncoming(*tissue));
    Frames(60);
    EXPECT_NEAR(diaper.can->TargetRotation(), 0, 1e-6f);
}

// Rubbing wipes at every physics step once the stain is ready: the first contact only finds the stain, a tissue
// held still wipes slowly and stays clean, a moving one wipes faster and takes up dirt.
TEST(Tissue, RubbingTheReadyStainWipesItAndDirtiesTheTissue) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    diaper.stain->CreateStain();
    Frames(120);
    ASSERT_TRUE(diaper.stain->HasFadedIn());
    float start = diaper.stain->StainAlpha();

    Tissue* tissue = diaper.box->GetTissue();
    ASSERT_NE(tissue, nullptr);
    tissue->Gravity = 0;
    tissue->GetNode().SetPosition({0, -0.6f, -2});
    Frames(10);
    EXPECT_EQ(tissue->StainController.Get(), diaper.stain);
    EXPECT_EQ(diaper.stain->StainAlpha(), start);  // not ready before the pull: nothing wiped

    diaper.stain->IsReady = true;
    Frames(60);
    float still = start - diaper.stain->StainAlpha();
    EXPECT_GT(still, 0);
    EXPECT_LT(still, 0.06f);  // about 0.05 x a second of steps
    EXPECT_EQ(tissue->StainAmount, 0);

    tissue->Velocity = {0.004f, 0};
    float before = diaper.stain->StainAlpha();
    Frames(20);
    EXPECT_GT(before - diaper.stain->StainAlpha(), 20 * 0.004f * 0.075f);
    EXPECT_GT(tissue->StainAmount, 0);
    EXPECT_LE(tissue->StainAmount, Tissue::STAIN_CAPACITY);
}
