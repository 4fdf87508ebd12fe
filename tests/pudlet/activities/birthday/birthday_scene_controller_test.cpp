// The party as the scene controller runs it: the hat goes on and stays, the first gift comes 2 s in, a given gift
// lands, is unwrapped behind the cloud while the baby dances, and opens; the next gift waits for the opened one
// to finish. Food is fed or falls, a discarded gift is replaced, and a poke changes nothing.
#include <gtest/gtest.h>

#include <set>

#include "birthday_fixture.h"
#include "foundation/touch/touch_area.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/birthday/animating_gift.h"
#include "pudlet/activities/birthday/balloon.h"
#include "pudlet/activities/birthday/balloon_gift.h"
#include "pudlet/activities/birthday/cloud_controller.h"
#include "pudlet/activities/birthday/food_gift.h"
#include "pudlet/activities/birthday/giftbox.h"
#include "pudlet/activities/birthday/open_gift_animator.h"
#include "pudlet/activities/dance/dance_move.h"
#include "pudlet/activities/dance/pose.h"
#include "pudlet/activities/dance/pose_adapter.h"
#include "pudlet/activities/dress/dress_item_socket.h"
#include "pudlet/activities/dress/hat.h"

using namespace BirthdayTesting;
using namespace Pudlet::Birthday;

namespace {

// Waits for the party to bring in a gift of that kind, throwing away (by hand) any other it brings.
template <class T>
T* WaitForGift(BirthdayScene& party, int frames = 2000) {
    for (int i = 0; i < frames; ++i) {
        Gift* gift = party.GiftInPlay();
        if (auto* wanted = dynamic_cast<T*>(gift))
            return wanted;
        if (gift && !gift->GetNode().IsMarkedForDestroy() && i % 30 == 29)
            party.scene->DiscardedGift(*gift);
        Frame();
    }
    return nullptr;
}

// Lets the gift go at rest left of the baby, as a slow hand would.
void GiveSlowly(BirthdayScene& party, Gift& gift) {
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    gift.Grab(touch);
    gift.Velocity = {0, 0};
    gift.Release(touch);
    (void)party;
}

void AddPoses(Engine::Node& dance, int count) {
    for (auto* move : dance.GetComponentsInChildren<Pudlet::Dance::DanceMove>()) {
        move->Poses.clear();
        for (int i = 0; i < count; ++i)
            move->Poses.push_back(std::make_shared<Pudlet::Dance::Pose>());
    }
}

}  // namespace

TEST(BirthdayScene, TheHatGoesOnAndStaysAtFullSize) {
    BirthdayScene party = LoadBirthdayScene();
    auto* hat = party.root->Find("PartyHat") ? party.root->Find("PartyHat")->GetComponent<Pudlet::Dress::Hat>()
                                             : party.scene->GetHat();
    ASSERT_NE(hat, nullptr);
    Pudlet::Dress::DressItemSocket* socket = party.scene->HatSocket();
    EXPECT_EQ(socket->GetItem(), hat);
    Frames(120);
    EXPECT_NEAR(hat->Scale(), 1.0f, 1e-4f);
    EXPECT_EQ(hat->GetSocket(), socket);
}

TEST(BirthdayScene, TheFirstGiftComesTwoSecondsInFromTheSupplyAndFalls) {
    BirthdayScene party = LoadBirthdayScene();
    Frames(110);
    EXPECT_EQ(party.GiftInPlay(), nullptr);
    Frames(15);
    Gift* gift = party.GiftInPlay();
    ASSERT_NE(gift, nullptr);
    EXPECT_EQ(gift->TableCorner, Engine::Vector2(-1.2f, -0.75f));
    EXPECT_EQ(party.puppet->Target(), &gift->GetNode());
    EXPECT_EQ(FaceName(*party.puppet), "OnNewGift");
    // Wrapped unless it is food; the contents hide in the box.
    if (!gift->StartUnwrapped()) {
        ASSERT_NE(gift->GetGiftbox(), nullptr);
        EXPECT_EQ(gift->GetRenderer(), gift->GetGiftbox()->GetRenderer());
    }
    Frames(120);
    EXPECT_NEAR(gift->TablePoint(), -0.75f, 1e-3f);
}

TEST(BirthdayScene, AGivenToyLandsDancesBehindTheCloudOpensAndTheNextWaitsForIt) {
    BirthdayScene party = LoadBirthdayScene();
    AddPoses(*party.root->Find("Dance"), 4);
    auto* toy = WaitForGift<AnimatingGift>(party);
    ASSERT_NE(toy, nullptr);
    Engine::Ref<Gift> opened(toy);
    Frames(90);
    int unwraps = 0;
    toy->OnUnwrap.Subscribe([&unwraps](Gift&) { ++unwraps; });
    GiveSlowly(party, *toy);
    EXPECT_FALSE(toy->GetTouchArea()->Enabled());
    for (int i = 0; i < 300 && unwraps == 0; ++i)
        Frame();
    ASSERT_EQ(unwraps, 1);
    EXPECT_TRUE(toy->IsOpening);
    EXPECT_LT(glm::distance(toy->Position(), Engine::Vector2(0, -0.1f)), 0.1f);
    std::string face = FaceName(*party.puppet);
    EXPECT_TRUE(face == "OnUnwrapGift" || face == "OnUnwrapGiftLookUp") << face;
    auto* dance = party.root->Find("Dance")->GetComponent<OpenGiftAnimator>();
    EXPECT_EQ(dance->CurrentMove()->GetNode().Name(), face == "OnUnwrapGift" ? "OneAtATime" : "OneAtATimeLookUp");

    // The cloud is full 1.2 s after the unwrap began; the dance steps about 14 times in 3.5 s, then the toy opens.
    auto* cloud = party.root->Find("Cloud")->GetComponent<CloudController>();
    auto* adapter = party.root->Find("Dance")->GetComponent<Pudlet::Dance::PoseAdapter>();
    std::set<const Pudlet::Dance::Pose*> poses;
    int steps = 0;
    const Pudlet::Dance::Pose* last = nullptr;
    int frame = 0;
    for (; frame < 300 && opened && !opened->WasOpened; ++frame) {
        if (adapter->TargetPose && adapter->TargetPose.get() != last) {
            last = adapter->TargetPose.get();
            ++steps;
        }
        if (frame == 76) {
            EXPECT_FLOAT_EQ(cloud->Scale(), 1.0f);
        }
        if (frame == 20) {
            EXPECT_FLOAT_EQ(cloud->Scale(), 0.0f);
        }
        Frame();
    }
    EXPECT_NEAR(frame, 210, 2);
    EXPECT_TRUE(!opened || opened->WasOpened);
    EXPECT_GE(steps, 10);  // a new pose each step, four poses round
    EXPECT_FLOAT_EQ(adapter->Intensity, 0.8f);
    EXPECT_EQ(adapter->TargetPose, nullptr);
    // This toy has no animation to play, so it is done at once: the baby idles and the next gift comes 1 s on.
    EXPECT_EQ(FaceName(*party.puppet), "Idle");
    Frames(30);
    EXPECT_FLOAT_EQ(cloud->Scale(), 0.0f);
    EXPECT_FALSE(opened);  // gone with its opening
    EXPECT_EQ(party.GiftInPlay(), nullptr);
    Frames(35);
    EXPECT_NE(party.GiftInPlay(), nullptr);
}

TEST(BirthdayScene, ABalloonGiftWaitsForItsBalloonsAndTheNextGiftComesASecondAfter) {
    BirthdayScene party = LoadBirthdayScene();
    auto* bunch = WaitForGift<BalloonGift>(party);
    ASSERT_NE(bunch, nullptr);
    Frames(90);
    GiveSlowly(party, *bunch);
    for (int i = 0; i < 600 && !bunch->WasOpened; ++i)
        Frame();
    ASSERT_TRUE(bunch->WasOpened);
    ASSERT_EQ(bunch->Balloons().size(), 3u);
    EXPECT_EQ(bunch->LookTarget(), &bunch->Balloons().back()->GetNode());
    for (const auto& balloon : bunch->Balloons()) {
        EXPECT_TRUE(balloon->GetNode().ActiveInHierarchy());
        EXPECT_TRUE(balloon->IsAlive);
    }
    // Copies are balloons of their own: each with its own touch area, waking as it is shown.
    EXPECT_NE(bunch->Balloons()[1]->GetNode().GetComponent<KavoTouch::TouchArea>(),
              bunch->Balloons()[0]->GetNode().GetComponent<KavoTouch::TouchArea>());
    Engine::Node& bunchNode = bunch->GetNode();
    Engine::Ref<Engine::Node> alive(&bunchNode);
    int frames = 0;
    while (alive && !alive->IsMarkedForDestroy() && frames < 2000) {
        Frame();
        ++frames;
    }
    ASSERT_LT(frames, 2000);  // all floated above y 4
    // The next gift comes a second after, and the baby idles first.
    EXPECT_EQ(FaceName(*party.puppet), "Idle");
    Frames(55);
    Gift* next = party.GiftInPlay();
    EXPECT_TRUE(next == nullptr || next->GetNode().IsMarkedForDestroy());
    Frames(10);
    EXPECT_NE(party.GiftInPlay(), nullptr);
}

TEST(BirthdayScene, WantedFoodJumpsIntoTheMouthAndTheNextComesTwoSecondsLater) {
    BirthdayScene party = LoadBirthdayScene();
    FoodGift* food = nullptr;
    for (int round = 0; round < 40 && !food; ++round) {
        food = WaitForGift<FoodGift>(party);
        if (food && !food->IsWanted()) {
            party.scene->DiscardedGift(*food);
            food = nullptr;
            Frame();
        }
    }
    ASSERT_NE(food, nullptr);
    Frames(90);
    int feeds = 0;
    food->OnFeed.Subscribe([&feeds](Gift&) { ++feeds; });
    GiveSlowly(party, *food);
    EXPECT_EQ(FaceName(*party.puppet), "OnWantFood");
    for (int i = 0; i < 300 && feeds == 0; ++i)
        Frame();
    ASSERT_EQ(feeds, 1);
    EXPECT_EQ(FaceName(*party.puppet), "OnEat");
    EXPECT_EQ(party.puppet->Target(), nullptr);
    EXPECT_FALSE(food->Enabled());
    EXPECT_FALSE(food->GetTouchArea()->Enabled());
    EXPECT_FLOAT_EQ(food->GetNode().LocalScale().x, FoodGift::JumpScale(2));  // shrunk over the last frames
    EXPECT_FLOAT_EQ(FoodGift::JumpScale(2), 0.35f);
    EXPECT_FLOAT_EQ(FoodGift::JumpScale(15), 1.0f);
    EXPECT_LT(glm::length(food->Position()), 0.3f);  // at the world's middle
    Frames(115);
    EXPECT_EQ(party.GiftInPlay(), food);  // eaten food stays in the scene
    Frames(10);
    EXPECT_NE(party.GiftInPlay(), food);
}

TEST(BirthdayScene, UnwantedFoodIsNeverGivenAndFalls) {
    BirthdayScene party = LoadBirthdayScene();
    FoodGift* food = nullptr;
    for (int round = 0; round < 60 && !food; ++round) {
        food = WaitForGift<FoodGift>(party);
        if (food && food->IsWanted()) {
            party.scene->DiscardedGift(*food);
            food = nullptr;
            Frame();
        }
    }
    ASSERT_NE(food, nullptr);
    EXPECT_EQ(food->BodyReaction(), "Avoid");
    EXPECT_EQ(food->GrabTarget(), &food->GetNode());
    food->SetPosition({-0.2f, 0.2f});  // right by the mouth
    food->Velocity = {0, 0};
    EXPECT_FALSE(food->CheckGiveBounds(*party.puppet));
}

TEST(BirthdayScene, AGiftThrownOutOfViewIsReplacedTwoSecondsAfterItGoes) {
    BirthdayScene party = LoadBirthdayScene();
    Frames(125);
    Gift* gift = party.GiftInPlay();
    ASSERT_NE(gift, nullptr);
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    gift->Grab(touch);
    gift->Velocity = {0.5f, 0.1f};
    gift->Release(touch);
    EXPECT_EQ(FaceName(*party.puppet), "Idle");  // let go, not given
    gift->GetRenderer()->UpdateVisibility(false);
    Engine::Ref<Engine::Node> node(&gift->GetNode());
    int frames = 0;
    while (node && !node->IsMarkedForDestroy() && frames < 200) {
        Frame();
        ++frames;
    }
    EXPECT_NEAR(frames, 61, 2);
    EXPECT_EQ(FaceName(*party.puppet), "OnDiscardGift");
    EXPECT_EQ(party.puppet->Target(), party.driver->LookTarget());
    Frames(118);
    EXPECT_EQ(party.GiftInPlay(), nullptr);
    Frames(5);
    EXPECT_NE(party.GiftInPlay(), nullptr);
}

TEST(BirthdayScene, APokeChangesNothing) {
    BirthdayScene party = LoadBirthdayScene();
    Frames(125);
    std::string face = FaceName(*party.puppet);
    Engine::Node* target = party.puppet->Target();
    party.scene->OnPokePuppet(*party.puppet);
    EXPECT_EQ(FaceName(*party.puppet), face);
    EXPECT_EQ(party.puppet->Target(), target);
}
