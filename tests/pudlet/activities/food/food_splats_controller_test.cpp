// Splats stuck to the face, wiped by a towel, and the crumbs they throw.
#include <gtest/gtest.h>

#include "food_fixture.h"
#include "platform/render/particle_system.h"
#include "pudlet/activities/food/food_crumbs.h"
#include "pudlet/activities/food/food_splat.h"
#include "pudlet/activities/food/towel.h"
#include "pudlet/puppet/face/face_part.h"

using namespace FoodTesting;
using Pudlet::Food::FoodBlob;
using Pudlet::Food::FoodSplat;
using Pudlet::Food::Towel;

namespace {

// Shared setup for the wiping tests: a running scene plus one blob whose food makes the splats.
// The blob pointer does not own anything, so it is good only while the scene held beside it still
// has that blob.
struct Wiping {
    FoodScene food;
    FoodBlob* blob = nullptr;

    Wiping() {
        Engine::Random::SetSeed(21);
        food = StartFoodScene(3);
        // Six seconds at 60 frames each, long enough for the bowls to slide in and the baby to
        // settle, so later face changes come from the test itself.
        Frames(60 * 6);
        blob = food.Bowl(0).FoodBlobs().front().Get();
    }

    // Sticks one splat to a fresh socket and sets its size by hand, so that a test can reckon with
    // exact scales. The new splat is read from the back of the list, which holds only while there
    // is room for it: at the limit of 90 nothing is appended and the back would be an older splat.
    FoodSplat& Splat(Engine::Vector2 at, float scale) {
        auto& socket = food.overlay->CreateSocket(Engine::Vector3(at, 0));
        food.splats->CreateFoodSplats(socket, *blob, true);
        FoodSplat& splat = *food.splats->FoodSplats().back().first.Get();
        splat.GetNode().SetLocalScale(Engine::Vector3(scale));
        return splat;
    }

    /// A live towel at a point, held by nothing, so that it falls unless put back.
    Towel& TowelAt(Engine::Vector2 at) {
        Engine::Node& node = Engine::Node::Clone(*food.root->Find("TowelPrefab"), food.root);
        node.SetActive(true);
        return PutBack(*node.GetComponent<Towel>(), at);
    }

    static Towel& PutBack(Towel& towel, Engine::Vector2 at) {
        towel.GetNode().SetPosition(Engine::Vector3(at, -2));
        // Clears the speed gathered while falling, otherwise the towel would leave the spot faster
        // on each later pass.
        towel.SetVelocity({0, 0});
        return towel;
    }
};

}  // namespace

TEST(FoodSplatsController, NinetySplatsAtMostAndTheBabyStillFeelsTheHit) {
    Wiping wipe;
    // Five more tries than the limit, each with a socket of its own, so the last five must leave
    // the list as it is.
    for (int i = 0; i < 95; ++i)
        wipe.food.splats->CreateFoodSplats(wipe.food.overlay->CreateSocket(Engine::Vector3(FACE, 0)), *wipe.blob,
                                           false);
    EXPECT_EQ(wipe.food.splats->FoodSplats().size(), 90u);
    wipe.food.scene->SplatOnFace(*wipe.blob);
    EXPECT_EQ(wipe.food.splats->FoodSplats().size(), 90u);
    EXPECT_EQ(wipe.food.FaceName(), "OnFaceSplat");
}

namespace {

// One case: the size a splat starts with, and whether a single wipe removes it. A wipe takes 0.3,
// so 0.6 is left at 0.3 and stays, while 0.45 would be left at 0.15 and is expected to go.
struct Wipe {
    float scale;
    bool gone;
};

class FoodSplatWipe : public testing::TestWithParam<Wipe> {};

}  // namespace

TEST_P(FoodSplatWipe, OneWipeTakesOffUpToAThirdOfAScaleAndTheLastSplatGoneSparkles) {
    const Wipe& test = GetParam();
    {
        Wiping wipe;
        // The towel comes down at x + 0.3, which is 0.1 from the wiped splat but 0.7 from this
        // one, so this one must stay untouched. Both are held by Ref because a splat can be
        // destroyed during the wipe, and the Ref then tests as false.
        Engine::Ref<FoodSplat> kept = &wipe.Splat(FACE + Engine::Vector2(-0.4f, 0), 0.7f);
        Engine::Ref<FoodSplat> wiped = &wipe.Splat(FACE + Engine::Vector2(0.2f, 0), test.scale);
        Frame();  // the splats take their places on the face
        Towel& towel = wipe.TowelAt(FACE + Engine::Vector2(0.3f, 0));
        wipe.food.splats->CleanFoodSplats(towel);
        // A splat of 0.2 or less is let off this check, since it has no shrinking left to go
        // through.
        EXPECT_TRUE(test.scale <= 0.2f || wiped->IsBeingCleaned());
        EXPECT_FALSE(kept->IsBeingCleaned());
        Frames(30);
        EXPECT_EQ(!wiped, test.gone) << test.scale;
        if (!test.gone) {
            EXPECT_NEAR(wiped->GetNode().LocalScale().x, test.scale - 0.3f, 0.02f);
        }
        EXPECT_EQ(wipe.food.splats->FoodSplats().size(), test.gone ? 1u : 2u);
        // The kept splat is still on the face, so no sparkle may start yet, even when the wiped
        // one is gone.
        EXPECT_FALSE(wipe.food.splats->SparkleController()->IsPlaying());

        // The last one wiped away: the face is clean, and the baby is pleased.
        wipe.food.puppet->Mood = Pudlet::BabyPuppet::MoodKey::Neutral;
        // A new splat in the middle. The second towel, at x - 0.2, is 0.2 away from both this one
        // and the kept one at x - 0.4.
        wipe.Splat(FACE, 0.3f);
        Frame();
        Towel& second = wipe.TowelAt(FACE + Engine::Vector2(-0.2f, 0));
        // The kept splat of 0.7 needs more than one pass: 0.7, then 0.4, then gone. The limit of
        // four makes a splat that never goes fail the assertion below instead of looping for ever.
        for (int pass = 0; pass < 4 && !wipe.food.splats->FoodSplats().empty(); ++pass) {
            wipe.food.splats->CleanFoodSplats(Wiping::PutBack(second, FACE + Engine::Vector2(-0.2f, 0)));
            Frames(25);
        }
        ASSERT_TRUE(wipe.food.splats->FoodSplats().empty());
        EXPECT_TRUE(wipe.food.splats->SparkleController()->IsPlaying());
        EXPECT_EQ(wipe.food.puppet->Mood, Pudlet::BabyPuppet::MoodKey::High);
    }
}

// A splat of exactly 0.2 can no longer shrink, so it is wiped away rather than left for ever.
INSTANTIATE_TEST_SUITE_P(Scales, FoodSplatWipe,
                         testing::Values(Wipe{0.45f, true}, Wipe{0.6f, false}, Wipe{0.2f, true}));

TEST(FoodSplatsController, EachWipedSplatStainsTheTowelALittleUpToFortyPercent) {
    Wiping wipe;
    Towel& towel = wipe.TowelAt(FACE);
    towel.Initialize(nullptr);
    Engine::Color carrot{0.96f, 0.6f, 0.29f, 1};
    for (int i = 0; i < 10; ++i)
        towel.AddFoodStain(carrot);
    // Ten stains give 0.045, or 0.0045 apiece. At that rate the 210 stains in all would reach
    // 0.945, far past the limit of 0.4.
    EXPECT_NEAR(towel.StainAlpha(), 0.045f, 1e-5f);
    for (int i = 0; i < 200; ++i)
        towel.AddFoodStain(carrot);
    EXPECT_FLOAT_EQ(towel.StainAlpha(), 0.4f);
    Engine::Color stain = towel.TowelStain()->GetMaterial()->GetColor();
    EXPECT_NEAR(stain.r, carrot.r, 0.01f);
    EXPECT_NEAR(stain.b, carrot.b, 0.01f);
    // The stain grows toward full size as it darkens.
    float before = towel.TowelStain()->GetNode().LocalScale().x;
    Frames(60);
    EXPECT_GT(towel.TowelStain()->GetNode().LocalScale().x, before);
    EXPECT_FLOAT_EQ(towel.TargetStainScale(), 1);
}

TEST(FoodCrumbs, ACrumbShrinksFromOneAndThreeQuartersOfItsScaleAndNeverBelowNothing) {
    Wiping wipe;
    for (float scale : {1.0f, 0.3f}) {
        // The shrinking routine destroys the crumb at its end, so the test watches it through a
        // Ref.
        Engine::Ref<Engine::Node> crumb = &Pudlet::Food::FoodCrumbs::Spawn(*wipe.food.root, Engine::Vector3(0, 1, -1),
                                                                           Engine::Vector3(scale), nullptr, nullptr);
        wipe.food.scene->StartRoutine(Pudlet::Food::FoodCrumbs::ShrinkAsync(crumb));
        EXPECT_NEAR(crumb->LocalScale().x, 1.75f * scale, 0.001f);
        float lowest = crumb->LocalScale().x;
        float startY = crumb->Position().y;
        for (int i = 0; i < 23; ++i) {
            Frame();
            lowest = std::min(lowest, crumb->LocalScale().x);
            EXPECT_GE(crumb->LocalScale().x, 0.0f) << scale;
        }
        // Over its life a crumb loses 1 from its scale: 1.75 ends near 0.75, but 0.525 would end
        // at -0.475 and has to stop at 0.
        EXPECT_NEAR(lowest, std::max(1.75f * scale - 1, 0.0f), 0.05f) << scale;
        // The crumb has no outline, yet it falls.
        EXPECT_LT(crumb->Position().y, startY);
        // With the 23 frames above this makes 26, by which time the crumb must have been destroyed
        // at either scale.
        Frames(3);
        EXPECT_FALSE(crumb) << scale;
    }
}
