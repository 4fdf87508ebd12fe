// The gift supply: categories take turns, each category remembers its own last gift, food comes unwrapped, and
// boxes change.
#include <gtest/gtest.h>

#include "birthday_fixture.h"
#include "platform/core/log.h"
#include "platform/device/random.h"
#include "pudlet/activities/birthday/gift.h"
#include "pudlet/activities/birthday/gift_controller.h"
#include "pudlet/activities/birthday/giftbox.h"

using namespace BirthdayTesting;
using Pudlet::Birthday::Gift;
using Pudlet::Birthday::GiftController;

TEST(GiftController, NeverRepeatsACategoryOrABoxAndLeavesFoodUnwrapped) {
    // Each pick draws at most ten times before it settles for a repeat, which a long enough run meets by chance.
    Engine::Random::SetSeed(3);
    BirthdayScene party = LoadBirthdayScene();
    party.scene->StopRoutines("BringInGiftAsync");
    ASSERT_EQ(party.supply->AllGiftTypes().size(), 3u);
    std::optional<int> lastCategory;
    std::string lastBox;
    for (int i = 0; i < 40; ++i) {
        Gift* gift = party.supply->SpawnGift();
        ASSERT_NE(gift, nullptr);
        int category = *party.supply->PreviousGiftType();
        EXPECT_NE(lastCategory, category);
        lastCategory = category;
        EXPECT_TRUE(gift->GetNode().ActiveInHierarchy());
        EXPECT_EQ(gift->GetNode().Parent(), party.root);
        EXPECT_EQ(Engine::Vector2(gift->GetNode().Position()), Engine::Vector2(-2, 1));
        if (gift->StartUnwrapped()) {
            EXPECT_EQ(gift->GetGiftbox(), nullptr);
        } else {
            ASSERT_NE(gift->GetGiftbox(), nullptr);
            EXPECT_EQ(gift->GetGiftbox()->GetNode().Parent(), &gift->GetNode());
            // The contents hide behind the box.
            for (size_t c = 0; c < gift->GetNode().ChildCount(); ++c) {
                Engine::Node& child = gift->GetNode().Child(c);
                EXPECT_EQ(child.ActiveSelf(), &child == &gift->GetGiftbox()->GetNode()) << child.Name();
            }
            std::string box = party.supply->PreviousGiftbox()->GetNode().Name();
            EXPECT_NE(box, lastBox);
            lastBox = box;
        }
        Engine::Node::DestroyImmediate(gift->GetNode());
    }
}

TEST(GiftController, DrawsAnotherUpToTenTimesAndReportsWhenItCannot) {
    // Ten draws of two miss the other one time in 1024: over fifty tries the draws are seeded, not left to chance.
    Engine::Random::SetSeed(7);
    int drawn = -1;
    EXPECT_FALSE(GiftController::DrawOther(1, 0, drawn));
    EXPECT_EQ(drawn, 0);
    EXPECT_TRUE(GiftController::DrawOther(1, std::nullopt, drawn));
    for (int i = 0; i < 50; ++i) {
        EXPECT_TRUE(GiftController::DrawOther(2, 1, drawn));
        EXPECT_EQ(drawn, 0);
    }
}
