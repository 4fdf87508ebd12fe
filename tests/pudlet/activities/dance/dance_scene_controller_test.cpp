// The dance scene: the intro, triggers that sound notes and puff bubbles, pokes and the note bubbles' pool.
#include <gtest/gtest.h>

#include "dance_fixture.h"
#include "foundation/depth/depth_group.h"
#include "pudlet/activities/dance/dance_bubble.h"
#include "pudlet/activities/dance/dance_bubble_controller.h"
#include "pudlet/activities/dance/dance_bubble_pool.h"
#include "pudlet/activities/dance/dance_item_instrument.h"
#include "pudlet/activities/dance/dance_item_stash.h"

using namespace Engine;
using namespace Pudlet::Dance;
using DanceTesting::Pointer;
using FoundationTesting::Frame;
using FoundationTesting::Frames;
using Pudlet::BabyPuppet::MoodKey;

namespace {

std::string ThreeStashes() {
    std::string stashes;
    const char* names[] = {"A", "B", "C"};
    for (int i = 0; i < 3; ++i) {
        std::string name = names[i];
        std::string x = std::to_string(-2 + 2 * i);
        std::string items = DanceTesting::ItemJson("Dance/" + name + "/One", "One", "[0, 0, 0]") + "," +
                            DanceTesting::ItemJson("Dance/" + name + "/Two", "Two", "[0, 0, 0]");
        stashes += (i ? "," : "") + DanceTesting::StashJson(name, "[" + x + ", -1, 0]", items);
    }
    return stashes;
}

std::vector<DanceBubble*> LiveBubbles(DanceTesting::DanceScene& dance) {
    std::vector<DanceBubble*> live;
    for (DanceBubble* bubble : dance.root->Find("Bubbles")->GetComponentsInChildren<DanceBubble>())
        if (bubble->GetNode().Parent()->Name() == "Bubbles")
            live.push_back(bubble);
    return live;
}

}  // namespace

// After the fade-in the three stashes show one toy each, a frame and then 0.6 s apart.
TEST(DanceSceneController, TheIntroShowsOneToyPerStashSixTenthsApart) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene(ThreeStashes());
    ASSERT_EQ(DanceSceneController::Current(), dance.scene);
    Frame();
    std::vector<DanceItemStash*> stashes = dance.root->GetComponentsInChildren<DanceItemStash>();
    auto shown = [&] {
        int count = 0;
        for (DanceItemStash* stash : stashes)
            for (DanceItem* item : stash->Items())
                count += item->GetNode().ActiveInHierarchy() ? 1 : 0;
        return count;
    };
    EXPECT_EQ(shown(), 0);
    dance.scene->OnSceneDidTransitionIn(dance.scene, nullptr);
    EXPECT_EQ(shown(), 0);
    std::vector<int> counts;
    float start = Time::Now();
    std::vector<float> times;
    for (int i = 0; i < 100; ++i) {
        int before = shown();
        Frame();
        if (shown() > before)
            times.push_back(Time::Now() - start);
    }
    ASSERT_EQ(times.size(), 3u);
    EXPECT_NEAR(times[0], 1.0f / 60, 1e-4f);
    EXPECT_NEAR(times[1], 0.6f, 1.5f / 60);
    EXPECT_NEAR(times[2], 1.2f, 1.5f / 60);
    EXPECT_EQ(shown(), 3);
}

// Grabbing a toy whose frame holds two cues plays both, puffs two bubbles from two successive emitters (the
// next burst starting one further on) and gives the dance one trigger.
TEST(DanceSceneController, ATriggerPlaysItsFramePuffsABubbleANoteAndStepsTheDance) {
    DanceTesting::DanceScene dance =
        DanceTesting::LoadDanceScene(DanceTesting::ItemJson("Dance/Toy", "Toy", "[2, -1, 0]"));
    dance.root->Find("Bubbles/Pool")->GetComponent<DanceBubblePool>()->SetMaximum(0);
    DanceItem& toy = DanceTesting::Item(dance, "Toy");
    toy.Instrument()->Score =
        DanceTesting::Score({{DanceTesting::Clip("C5"), DanceTesting::Clip("E5")}, {DanceTesting::Clip("G5")}});
    Frame();
    Pointer(PointerEvent::Kind::Down, {2, -0.6f});
    Frame();
    EXPECT_EQ(toy.TriggerCount, 1);
    EXPECT_EQ(toy.Instrument()->CurrentFrame, 1);
    EXPECT_FLOAT_EQ(dance.dance->Mood(), 0.5f);
    EXPECT_EQ(DanceTesting::FaceName(*dance.puppet), "Warmup");
    std::vector<DanceBubble*> bubbles = LiveBubbles(dance);
    ASSERT_EQ(bubbles.size(), 2u);
    // The left emitter leans left, the right one right: one bubble goes each way.
    EXPECT_LT(bubbles[0]->Velocity.x * bubbles[1]->Velocity.x, 0);
    EXPECT_EQ(toy.EmitterIndexOffset, 1);
    for (DanceBubble* bubble : bubbles)  // from the emitters' points
        EXPECT_NEAR(bubble->Position().y, -0.2f, 0.11f);
    toy.EmitBubbles(1);
    bubbles = LiveBubbles(dance);
    ASSERT_EQ(bubbles.size(), 3u);
    EXPECT_GT(bubbles[2]->Velocity.x, 0);  // this burst started at the right emitter
}

// A toy that sounds nothing (no instrument, or a silent frame) leaves the dance as it was.
TEST(DanceSceneController, ASilentTriggerChangesNothing) {
    DanceTesting::DanceScene dance =
        DanceTesting::LoadDanceScene(DanceTesting::ItemJson("Dance/Mute", "Mute", "[2, -1, 0]", false) + "," +
                                     DanceTesting::ItemJson("Dance/Rest", "Rest", "[-2, -1, 0]"));
    DanceItem& rest = DanceTesting::Item(dance, "Rest");
    rest.Instrument()->Score = DanceTesting::Score({{}, {DanceTesting::Clip("G5")}});
    Frame();
    dance.scene->OnTriggerItem(DanceTesting::Item(dance, "Mute"));
    dance.scene->OnTriggerItem(rest);
    EXPECT_FLOAT_EQ(dance.dance->Mood(), 0);
    EXPECT_TRUE(LiveBubbles(dance).empty());
    EXPECT_EQ(rest.Instrument()->CurrentFrame, 1);
    dance.scene->OnTriggerItem(rest);
    EXPECT_FLOAT_EQ(dance.dance->Mood(), 0.5f);
}

// Eight pokes from rest with a toy in view warm the baby to VeryHigh without a note or a bubble; with no toy in
// view a poke does nothing.
TEST(DanceSceneController, PokesAreSilentTriggersOfTheFirstToyInView) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene(ThreeStashes());
    Frame();
    dance.scene->OnPokePuppet(*dance.puppet);
    EXPECT_FLOAT_EQ(dance.dance->Mood(), 0);
    dance.root->Find("B")->GetComponent<DanceItemStash>()->RevealItemAt(1);
    DanceItem& toy = DanceTesting::Item(dance, "B/Two");
    toy.Instrument()->Score = DanceTesting::Score({{DanceTesting::Clip("C5")}});
    for (int i = 0; i < 8; ++i) {
        dance.scene->OnPokePuppet(*dance.puppet);
        Frames(30);
    }
    EXPECT_EQ(dance.puppet->Mood, MoodKey::VeryHigh);
    EXPECT_EQ(dance.puppet->Target(), &toy.GetNode());
    EXPECT_EQ(toy.Instrument()->CurrentFrame, 0);
    EXPECT_EQ(toy.TriggerCount, 0);
    EXPECT_TRUE(LiveBubbles(dance).empty());
}

// A bubble out of the pool stands in front of the group's other bubbles, shows one of its frames, and back in the
// pool it leaves the group, whose remaining members close up. A spent pool gives none.
TEST(DanceBubble, StacksInItsDepthGroupWhileOutOfThePool) {
    DanceTesting::DanceScene dance = DanceTesting::LoadDanceScene("", false);
    Frame();
    DanceBubbleController& controller = *dance.root->Find("Bubbles")->GetComponent<DanceBubbleController>();
    KavoUtils::DepthGroup& group = *dance.root->Find("Bubbles")->GetComponent<KavoUtils::DepthGroup>();
    EXPECT_FALSE(controller.Pool()->GetNode().ActiveSelf());
    DanceBubble* first = controller.CreateBubble({1, 1}, {0, 0.1f});
    DanceBubble* second = controller.CreateBubble({-1, 1}, {0, 0});
    ASSERT_TRUE(first && second);
    EXPECT_EQ(controller.CreateBubble({0, 0}, {0, 0}), nullptr);  // at most one more than the template
    EXPECT_EQ(first->GetDepthGroup(), &group);
    EXPECT_EQ(group.Elements().size(), 2u);
    EXPECT_LT(second->GetNode().Position().z, first->GetNode().Position().z);
    EXPECT_EQ(first->Position(), Vector2(1, 1));
    EXPECT_EQ(first->RandomFrame(), 0);    // no animation: the one frame there is
    EXPECT_FLOAT_EQ(first->BaseScale, 0);  // it grows in
    Frames(150);                           // its lifetime of a second, then it shrinks away
    EXPECT_TRUE(LiveBubbles(dance).empty());
    EXPECT_TRUE(group.Elements().empty());
    EXPECT_NE(controller.CreateBubble({0, 0}, {0, 0}), nullptr);
}
