// The dispenser's strip pulled by a finger, a towel torn off and wiping, and the towel let go.
#include <gtest/gtest.h>

#include "food_fixture.h"
#include "pudlet/activities/food/towel.h"

using namespace FoodTesting;
using Engine::PointerEvent;
using Pudlet::Food::Towel;
using Pudlet::Food::TowelDispenser;

namespace {

struct Pulling {
    FoodScene food;
    Engine::Node* strip = nullptr;

    Pulling() {
        Engine::Random::SetSeed(31);
        food = StartFoodScene(3);
        Frames(60);
        strip = food.dispenser->TowelStretcher();
    }

    Engine::Vector2 StripTop() const { return {strip->Position().x, food.dispenser->Top()}; }

    /// A finger on the strip just below its top, then moved to a point in steps.
    void PullTo(Engine::Vector2 to, int steps = 20) {
        Engine::Vector2 from = StripTop() - Engine::Vector2(0, 0.3f);
        Pointer(PointerEvent::Kind::Down, from);
        Frame();
        for (int i = 1; i <= steps; ++i) {
            Pointer(PointerEvent::Kind::Move, from + (to - from) * (static_cast<float>(i) / steps));
            Frame();
        }
    }

    Towel* FindTowel() const {
        for (Towel* towel : food.dispenser->GetNode().GetComponentsInChildren<Towel>())
            return towel;
        return nullptr;
    }
};

}  // namespace

TEST(TowelDispenser, TheStripRestsStretchedAndStandsAtTheRightEdgeOfTheScreen) {
    Pulling pull;
    // 1136 x 640 pixels at 160 a unit: the right edge is 3.55 units from the middle.
    EXPECT_NEAR(pull.food.dispenser->GetNode().Position().x, 3.55f, 0.001f);
    Frames(120);
    EXPECT_NEAR(pull.food.dispenser->Stretch(), TowelDispenser::START_STRETCH, 0.1f);
    EXPECT_NEAR(pull.strip->LocalScale().y, pull.food.dispenser->Stretch(), 1e-5f);
}

namespace {

enum class Ending { Sideways, Cancel };

class TowelDispenserLetGo : public testing::TestWithParam<Ending> {};

}  // namespace

TEST_P(TowelDispenserLetGo, AFingerThatStraysSidewaysOrIsCancelledLetsTheStripGo) {
    Ending ending = GetParam();
    {
        Pulling pull;
        Engine::Vector2 top = pull.StripTop();
        pull.PullTo(top - Engine::Vector2(0, 0.6f));
        ASSERT_NE(pull.food.dispenser->Touch(), nullptr);
        EXPECT_GT(pull.food.dispenser->TargetStretch(), TowelDispenser::START_STRETCH);
        EXPECT_LT(pull.strip->Position().y, top.y);
        if (ending == Ending::Sideways) {
            Pointer(PointerEvent::Kind::Move, top - Engine::Vector2(1.2f, 0.6f));
        } else {
            Engine::PointerEvent cancel;
            cancel.Type = PointerEvent::Kind::Cancel;
            cancel.FingerId = 1;
            cancel.Position = Screen(top - Engine::Vector2(0, 0.6f));
            Engine::Input::Feed(cancel);
        }
        Frames(2);
        EXPECT_EQ(pull.food.dispenser->Touch(), nullptr);
        EXPECT_FLOAT_EQ(pull.food.dispenser->TargetStretch(), TowelDispenser::START_STRETCH);
        Frames(90);
        EXPECT_NEAR(pull.strip->Position().y, top.y, 0.01f);
        // A new finger takes the strip again.
        if (ending == Ending::Sideways) {
            Pointer(PointerEvent::Kind::Up, top - Engine::Vector2(1.2f, 0.6f));
            Frames(2);
        }
        pull.PullTo(top - Engine::Vector2(0, 0.5f));
        EXPECT_NE(pull.food.dispenser->Touch(), nullptr);
    }
}

// A cancelled touch, as a tap of a single frame arrives, lets go as a lifted finger does.
INSTANTIATE_TEST_SUITE_P(Endings, TowelDispenserLetGo, testing::Values(Ending::Sideways, Ending::Cancel));

TEST(TowelDispenser, PulledBelowTheBottomMarkATowelTearsOffUnderTheFingerAndTheStripRegrows) {
    Pulling pull;
    Engine::Vector2 top = pull.StripTop();
    float bottom = pull.food.dispenser->Bottom();
    pull.PullTo({top.x, bottom + 0.05f});
    EXPECT_EQ(pull.FindTowel(), nullptr);
    Pointer(PointerEvent::Kind::Move, {top.x, bottom - 0.05f});
    Frame();
    Towel* towel = pull.FindTowel();
    ASSERT_NE(towel, nullptr);
    EXPECT_EQ(pull.food.dispenser->Touch(), nullptr);
    EXPECT_NE(towel->Touch(), nullptr);
    EXPECT_FLOAT_EQ(towel->StainAlpha(), 0);
    EXPECT_EQ(pull.food.FaceName(), "Interested");
    EXPECT_EQ(pull.food.puppet->Target(), &towel->GetNode());
    EXPECT_NEAR(pull.strip->Position().y, top.y, 1e-4f);

    // The towel follows the finger to the face; the baby notices it there.
    Engine::Vector2 at(towel->GetNode().Position());
    for (int i = 1; i <= 30; ++i) {
        Pointer(PointerEvent::Kind::Move, at + (FACE - at) * (static_cast<float>(i) / 30));
        Frame();
    }
    Frames(40);
    EXPECT_NEAR(towel->GetNode().Position().x, FACE.x, 0.02f);
    EXPECT_NEAR(towel->GetNode().Position().y, FACE.y, 0.02f);
    EXPECT_NEAR(pull.food.dispenser->Stretch(), TowelDispenser::START_STRETCH, 0.1f);

    // Thrown: it keeps the finger's speed, crumples, falls and is gone off the screen.
    Engine::Ref<Towel> thrown = towel;
    for (int i = 1; i <= 3; ++i) {
        Pointer(PointerEvent::Kind::Move, FACE + Engine::Vector2(0.1f * static_cast<float>(i), 0));
        Frame();
    }
    Pointer(PointerEvent::Kind::Up, FACE + Engine::Vector2(0.3f, 0));
    Frames(2);
    EXPECT_EQ(thrown->Touch(), nullptr);
    EXPECT_GT(thrown->Velocity().x, 0.005f);
    Frames(45);
    ASSERT_TRUE(thrown);
    EXPECT_NEAR(thrown->CrumpleMesh()->LocalScale().x, 1, 0.05f);
    EXPECT_NEAR(thrown->TowelMesh()->LocalScale().x, 0, 0.05f);
    Frames(200);
    EXPECT_FALSE(thrown);
}
