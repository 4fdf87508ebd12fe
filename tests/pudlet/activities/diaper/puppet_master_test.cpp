// The behaviour driver's reactions, pokes, boredom and panic, over the small scene's bare puppet.
#include <gtest/gtest.h>

#include <cmath>

#include "diaper_fixture.h"
#include "pudlet/activities/diaper/diaper_fill_face_behaviour.h"
#include "pudlet/puppet/face/face.h"

using namespace Engine;
using namespace Pudlet::Diaper;
using namespace DiaperTesting;

// A poke cool-down running when the fill begins is stopped, and pokes stay ignored until the fill has ended.
TEST(DiaperPuppetMaster, PokesAreIgnoredDuringTheFillAndForAMomentAfterEachPoke) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    diaper.driver->PokePuppet();
    EXPECT_EQ(FaceName(diaper), "OnPoke");
    EXPECT_FALSE(diaper.driver->CanPoke);
    diaper.puppet->SetFaceBehaviour("OnSceneEnter");
    diaper.driver->PokePuppet();
    EXPECT_EQ(FaceName(diaper), "OnSceneEnter");
    Frames(80);
    EXPECT_TRUE(diaper.driver->CanPoke);

    diaper.driver->PokePuppet();
    diaper.driver->OnDiaperFill();
    Frames(90);  // longer than the cool-down
    EXPECT_FALSE(diaper.driver->CanPoke);
    diaper.driver->PokePuppet();
    EXPECT_EQ(FaceName(diaper), "OnDiaperFill");
    diaper.driver->OnPostDiaperFill();
    EXPECT_TRUE(diaper.driver->CanPoke);
}

TEST(DiaperPuppetMaster, FiveQuietSecondsAfterTheFillBoreTheBabyUntilTheStainIsClean) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    diaper.driver->OnPostDiaperFill();
    Frames(290);
    EXPECT_EQ(FaceName(diaper), "OnPostDiaperFill");
    Frames(15);
    EXPECT_EQ(FaceName(diaper), "OnNeglect");
    diaper.driver->CleanStep();  // a reaction postpones it
    Frames(290);
    EXPECT_EQ(FaceName(diaper), "OnWipe");
    diaper.driver->OnClean();
    Frames(400);
    EXPECT_EQ(FaceName(diaper), "OnClean");
}

// A tissue the baby watches: a clean one near the face changes nothing, a dirty one makes it shy away once, and it
// looks again only once the tissue is taken beyond 1.5.
TEST(DiaperPuppetMaster, ADirtyTissueNearTheFaceMakesTheBabyShyAwayOnce) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Tissue* tissue = diaper.box->GetTissue();
    ASSERT_NE(tissue, nullptr);
    tissue->Gravity = 0;
    diaper.driver->CanBeDistracted = true;
    diaper.driver->OnGetTissue(*tissue);
    EXPECT_EQ(diaper.puppet->Target(), &tissue->GetNode());
    EXPECT_EQ(diaper.driver->HeldTissue(), tissue);
    Pudlet::BabyPuppet::Face* face = diaper.puppet->GetFace();
    Vector2 near = face ? face->Position() : Vector2(diaper.puppet->GetNode().Position());

    tissue->GetNode().SetPosition({near.x + 0.5f, near.y, -2});
    Frames(3);
    EXPECT_EQ(FaceName(diaper), "OnGetTissue");  // clean
    tissue->StainAmount = Tissue::DIRTY_AMOUNT;
    Frames(3);
    EXPECT_EQ(FaceName(diaper), "AvoidDiaper");
    diaper.puppet->SetFaceBehaviour("OnSceneEnter");
    tissue->GetNode().SetPosition({near.x + 1.2f, near.y, -2});  // between 1 and 1.5: no change
    Frames(3);
    EXPECT_EQ(FaceName(diaper), "OnSceneEnter");
    tissue->GetNode().SetPosition({near.x + 2.0f, near.y, -2});
    Frames(3);
    EXPECT_EQ(FaceName(diaper), "LookAtDirtyDiaper");

    // Not noticed while the baby cannot be distracted.
    Tissue* other = diaper.box->GetTissue();
    diaper.driver->CanBeDistracted = false;
    diaper.driver->OnGetTissue(*other);
    EXPECT_EQ(diaper.puppet->Target(), &tissue->GetNode());
}

// Panic is full within 0.5 of the face and none beyond 1.5; it stops once the baby looks at something else.
TEST(DiaperPuppetMaster, TheDirtyDiaperPanicsTheBabyByItsDistance) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    Node& diaperNode = Node::Create("Loose", diaper.root);
    Pudlet::BabyPuppet::Face* face = diaper.puppet->GetFace();
    Vector2 at = face ? face->Position() : Vector2(0.0f);
    struct Case {
        float distance;
        float panic;
    };
    diaper.driver->OnDirtyDiaperRemove(diaperNode);
    EXPECT_EQ(FaceName(diaper), "AvoidDiaper");
    for (Case c : {Case{0.3f, 1}, Case{1.0f, 0.5f}, Case{2.0f, 0}}) {
        diaperNode.SetPosition({at.x + c.distance, at.y, 0});
        Frame();
        EXPECT_NEAR(std::min(diaper.puppet->PanicLevel, 1.0f), c.panic, 1e-4f) << c.distance;
    }
    Node& other = Node::Create("Other", diaper.root);
    diaper.driver->SetTarget(&other);
    diaperNode.SetPosition({at.x, at.y, 0});
    diaper.puppet->PanicLevel = 0;
    Frames(2);
    EXPECT_EQ(diaper.puppet->PanicLevel, 0);
    // A target switched off is let go of.
    other.SetActive(false);
    Frame();
    EXPECT_EQ(diaper.puppet->Target(), nullptr);
}

// The strain grows over two seconds and then holds; the head's shake sideways grows with it.
TEST(DiaperFillFaceBehaviour, TheStrainGrowsForTwoSecondsThenHolds) {
    DiaperScene diaper = LoadDiaperScene();
    Frame();
    StopCycle(diaper);
    diaper.driver->OnDiaperFill();
    auto* fill = dynamic_cast<DiaperFillFaceBehaviour*>(diaper.puppet->FaceBehaviour());
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->DiaperTimer(), 0);
    Frames(60);
    EXPECT_NEAR(fill->DiaperTimer(), 1, 0.02f);
    Frames(90);
    EXPECT_EQ(fill->DiaperTimer(), DiaperFillFaceBehaviour::MAX_TIME);
    Vector2 offset = fill->TargetPointOffset();
    EXPECT_EQ(offset.y, 0.2f);
    EXPECT_LE(std::fabs(offset.x - 0.2f), 2.0f + 1e-5f);
}
