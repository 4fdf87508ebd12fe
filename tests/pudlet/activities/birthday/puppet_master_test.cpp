// The party's behaviour driver: sad or crying faces, the idle baby giving up on a gift, the reactions to gifts
// and balloons.
#include <gtest/gtest.h>

#include "birthday_fixture.h"
#include "pudlet/activities/birthday/food_gift.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/puppet/face/face_expression.h"

using namespace BirthdayTesting;
using Pudlet::BabyPuppet::BabyName;
using Pudlet::BabyPuppet::FaceExpression;
using Pudlet::Birthday::PuppetMaster;

// The names used here have six letters, so the mood is read from letters seven to nine:
// "WubbinCry2" and "TazzleCrying" both give "Cry", and what follows is ignored. "FlinnySa" has
// eight letters, one too few.
TEST(BirthdayPuppetMaster, TellsSadAndCryingFacesByTheThreeLettersAfterTheBabysName) {
    struct Case {
        BabyName baby;
        const char* name;
        bool sadOrCrying;
    } cases[] = {
        {BabyName::Wubbin, "WubbinSad", true},
        {BabyName::Wubbin, "WubbinCry2", true},
        {BabyName::Tazzle, "TazzleCrying", true},
        {BabyName::Wubbin, "WubbinHappy", false},
        {BabyName::Flinny, "FlinnySa", false},  // too short to hold a mood
        {BabyName::Pomrik, "Pom", false},       // shorter than the baby's name
        {BabyName::Pomrik, "", false},
    };
    for (const Case& c : cases) {
        FaceExpression expression;
        expression.BabyName = c.baby;
        expression.SetName(c.name);
        EXPECT_EQ(PuppetMaster::IsSadOrCrying(&expression), c.sadOrCrying) << c.name;
    }
    // No expression at all counts as neither sad nor crying.
    EXPECT_FALSE(PuppetMaster::IsSadOrCrying(nullptr));
}

TEST(BirthdayPuppetMaster, AnIdleBabyGivesUpOnAGiftAfterFiveSeconds) {
    BirthdayScene party = LoadBirthdayScene();
    // Without this a real gift would come in after two seconds and replace both the target and the
    // face under test.
    party.scene->StopRoutines("BringInGiftAsync");
    // A bare node will do, as the puppet's target is any node and needs no Gift component.
    Engine::Node& gift = Engine::Node::Create("Gift", party.root);
    party.puppet->SetTarget(&gift);
    party.puppet->SetFaceBehaviour("Idle");
    // 290 frames are 4.83 s, just short of the limit; the 15 that follow make 5.08 s, just past
    // it.
    Frames(290);
    EXPECT_EQ(party.puppet->Target(), &gift);
    Frames(15);
    EXPECT_EQ(party.puppet->Target(), nullptr);
    EXPECT_EQ(FaceName(*party.puppet), "OnCantReachGift");
    // Giving up also refills the timer, so the next wait starts from the full time.
    EXPECT_FLOAT_EQ(party.driver->IdleTimer, PuppetMaster::IdleTime);

    // Another face keeps the timer full.
    party.puppet->SetTarget(&gift);
    party.puppet->SetFaceBehaviour("OnNewGift");
    // 400 frames are 6.67 s, well beyond the time at which an idle baby would have let go.
    Frames(400);
    EXPECT_EQ(party.puppet->Target(), &gift);
}

TEST(BirthdayPuppetMaster, ReactsToGrabbedFoodByItsWish) {
    BirthdayScene party = LoadBirthdayScene();
    party.scene->StopRoutines("BringInGiftAsync");
    // The wish is drawn by chance for each food, so many copies are tried and each is checked
    // against its own wish.
    for (int i = 0; i < 30; ++i) {
        Engine::Node& copy = Engine::Node::Clone(*party.root->Find("Gifts/Food/Cake"), party.root);
        // The gift list has hidden its template in the first frame, and the clone starts out
        // hidden like it.
        copy.SetActive(true);
        auto* food = copy.GetComponent<Pudlet::Birthday::FoodGift>();
        // Asked before the grab, so that the driver's reaction and the later question can both be
        // held against this first answer.
        std::string wish = food->FaceReaction();
        party.driver->OnGrabGift(*food);
        EXPECT_EQ(FaceName(*party.puppet), wish);
        EXPECT_EQ(BodyName(*party.puppet), wish == "OnWantFood" ? "Reach" : "Avoid");
        EXPECT_EQ(food->FaceReaction(), wish);  // decided once
        EXPECT_EQ(party.puppet->Target(), &copy);
        EXPECT_GE(party.puppet->PanicLevel, 0.0f);
        EXPECT_LE(party.puppet->PanicLevel, 1.0f);
        Engine::Node::DestroyImmediate(copy);
    }
}

// No frame runs after the load, so the gift routine cannot interfere and needs no stopping; the
// driver's calls take effect at once.
TEST(BirthdayPuppetMaster, LooksBelowItselfWhileUnwrappingAndAtAPoppedBalloon) {
    BirthdayScene party = LoadBirthdayScene();
    party.driver->OnUnwrapGift(true);
    EXPECT_EQ(FaceName(*party.puppet), "OnUnwrapGiftLookUp");
    EXPECT_EQ(party.puppet->Target(), party.driver->LookTarget());
    // With the puppet at y 0 the look target sits at y -2.
    EXPECT_NEAR(party.driver->LookTarget()->Position().y, party.puppet->GetNode().Position().y - 2, 1e-5f);
    EXPECT_FLOAT_EQ(party.puppet->PanicLevel, 1.0f);
    party.driver->OnUnwrapGift(false);
    EXPECT_EQ(FaceName(*party.puppet), "OnUnwrapGift");

    Engine::Node& balloon = Engine::Node::Create("Balloon", party.root);
    balloon.SetPosition({-1.5f, 1, 0});
    // Happy or scared is left to chance, so the pop is repeated; face and body must agree
    // whichever comes up.
    for (int i = 0; i < 20; ++i) {
        party.driver->OnBalloonPop(balloon);
        std::string face = FaceName(*party.puppet);
        EXPECT_TRUE((face == "OnBalloonPopHappy" && BodyName(*party.puppet) == "Idle") ||
                    (face == "OnBalloonPopScared" && BodyName(*party.puppet) == "Avoid"))
            << face;
        EXPECT_LE(party.puppet->PanicLevel, 0.3f);
        // The look target has moved from below the baby to the balloon; depth is left out of the
        // comparison.
        EXPECT_EQ(Engine::Vector2(party.driver->LookTarget()->Position()), Engine::Vector2(-1.5f, 1));
    }
}
