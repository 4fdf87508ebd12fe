// A gift's motion on its own: the give rule, the hop back onto the table, the arc to the baby, the squish spring,
// resting on the table and being discarded once handled and out of view.
#include <gtest/gtest.h>

#include <cmath>

#include "birthday_fixture.h"
#include "foundation/touch/touch_area.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/birthday/food_gift.h"
#include "pudlet/activities/birthday/gift.h"

using namespace BirthdayTesting;
using Pudlet::Birthday::FoodGift;
using Pudlet::Birthday::Gift;

namespace {

// A gift brought in by hand, of the category at that path, without waiting for the party's own timing.
Gift* Bring(BirthdayScene& party, const std::string& path) {
    party.scene->StopRoutines("BringInGiftAsync");
    Engine::Node& copy = Engine::Node::Clone(*party.root->Find(path), party.root);
    copy.SetActive(true);
    Gift* gift = copy.GetComponent<Gift>();
    gift->TableCorner = {-1.2f, -0.75f};
    return gift;
}

}  // namespace

TEST(Gift, GoesToTheBabyOnlyWhenLetGoSlowlyTowardItOrNearIt) {
    BirthdayScene party = LoadBirthdayScene();
    Gift* gift = Bring(party, "Gifts/Toys/Toy");
    struct Case {
        Engine::Vector2 at, velocity;
        bool given;
    } cases[] = {
        {{-2, 0}, {0, 0}, true},           // at rest on the left: zero counts as heading right
        {{-2, 0}, {0.1f, 0.05f}, true},    // toward the baby
        {{-2, 0}, {-0.1f, 0}, false},      // away from it
        {{0.5f, 0.5f}, {0.15f, 0}, true},  // away, but within reach
        {{2, 0}, {0, 0}, false},           // at rest on the right heads away
        {{2, 0}, {-0.05f, 0}, true},      {{-2, 0}, {0.2f, 0}, false},  // thrown
        {{0.2f, 0}, {0.2f, 0}, false},                                  // thrown, even from close by
    };
    for (const Case& c : cases) {
        gift->SetPosition(c.at);
        gift->Velocity = c.velocity;
        EXPECT_EQ(gift->CheckGiveBounds(*party.puppet), c.given) << c.at.x << "," << c.velocity.x;
    }
}

TEST(Gift, HopsBackOntoTheTableWhenLetGoJustBelowItsTop) {
    BirthdayScene party = LoadBirthdayScene();
    Gift* gift = Bring(party, "Gifts/Toys/Toy");
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    struct Case {
        Engine::Vector2 at;
        float velocityY;
    } cases[] = {
        {{-2, -0.95f}, 0.15f * 0.2f + 0.03f + Gift::Gravity},  // 0.2 below the top: 0.0635 up
        {{-2, -0.76f}, 0.15f * 0.01f + 0.03f + Gift::Gravity},
        {{-2, -1.3f}, 0},     // too far below
        {{-2, -0.7f}, 0},     // above the top
        {{0.5f, -0.95f}, 0},  // right of the table
    };
    for (const Case& c : cases) {
        gift->Velocity = {0, 0};
        gift->Grab(touch);
        gift->SetPosition(c.at);
        gift->Release(touch);
        EXPECT_NEAR(gift->Velocity.y, c.velocityY, 1e-5f) << c.at.x << "," << c.at.y;
        EXPECT_FLOAT_EQ(gift->Velocity.x, 0.0f);
    }
    // The hop carries it up onto the table, where it rests.
    gift->Grab(touch);
    gift->SetPosition({-2, -0.95f});
    gift->Release(touch);
    Frames(120);
    EXPECT_NEAR(gift->Position().y, -0.75f, 1e-3f);
}

TEST(Gift, FliesOnAnArcThatPeaksAboveTheHigherEndAndLandsOnTheTarget) {
    BirthdayScene party = LoadBirthdayScene();
    Gift* gift = Bring(party, "Gifts/Toys/Toy");
    for (Engine::Vector2 start : {Engine::Vector2(-2, -0.75f), Engine::Vector2(-1, 1.2f)}) {
        gift->SetPosition(start);
        Engine::Vector2 target{0, -0.1f};
        int frames = gift->SetTrajectory(target);
        EXPECT_GT(frames, 10);
        float peak = start.y;
        // The same integration the gift does each frame: gravity, then the move.
        Engine::Vector2 position = start, velocity = gift->Velocity;
        for (int i = 0; i < frames; ++i) {
            velocity.y -= Gift::Gravity;
            position += velocity;
            peak = std::max(peak, position.y);
        }
        // Stepped a frame at a time the arc peaks half a frame's rise short of the smooth curve's 0.7.
        EXPECT_NEAR(peak, std::max(start.y, target.y) + 0.7f, 0.06f);
        EXPECT_LT(peak, std::max(start.y, target.y) + 0.7f);
        EXPECT_NEAR(position.x, target.x, 0.05f);
        EXPECT_NEAR(position.y, target.y, 0.05f);
    }
}

TEST(Gift, SquishTakesNoMoreWhileStrongAndNoneFromARestingLanding) {
    BirthdayScene party = LoadBirthdayScene();
    Gift* gift = Bring(party, "Gifts/Toys/Toy");
    gift->ShouldSquish = false;
    gift->SquishOnLand(0);
    EXPECT_FLOAT_EQ(gift->SquishVelocity, 0.0f);
    gift->SquishOnLand(0.3f);  // clamped to a full push
    EXPECT_FLOAT_EQ(gift->SquishVelocity, 0.12f);
    gift->SquishOnLand(0.3f);  // energy 0.0072: above the limit
    EXPECT_FLOAT_EQ(gift->SquishVelocity, 0.12f);

    // Writing the squish keeps the picture's area.
    gift->SetSquish(0.2f);
    Engine::Vector3 scale = gift->RendererNode()->LocalScale();
    EXPECT_NEAR(scale.x * scale.y, 1.0f, 1e-5f);
    EXPECT_NEAR(gift->Squish(), 0.2f, 1e-5f);
}

TEST(Gift, FoodPutOnTheTableStaysOnIt) {
    // Landing puts the bottom exactly on the top; read back in floats it may lie a hair below, which must still
    // count as on the table, or untouched food falls through and the party stalls.
    BirthdayScene party = LoadBirthdayScene();
    auto* food = dynamic_cast<FoodGift*>(Bring(party, "Gifts/Food/Cake"));
    ASSERT_NE(food, nullptr);
    food->GetTouchArea()->SetLocalBounds({{0, 0, 0}, {0.3f, 0.43f, 0}});
    food->TableCorner = {-1.2f, -1.9f};
    EXPECT_NEAR(food->Height(), 0.43f, 1e-5f);
    food->SetPosition({-2.3f, -1.2f});
    Frames(240);
    EXPECT_NEAR(food->TablePoint(), -1.9f, 1e-3f);
}

TEST(Gift, IsDiscardedOnlyOnceHandledAndASecondOutOfView) {
    BirthdayScene party = LoadBirthdayScene();
    Gift* gift = Bring(party, "Gifts/Toys/Toy");
    int discards = 0;
    gift->OnDiscard.Subscribe([&discards](Gift&) { ++discards; });
    auto* art = gift->GetNode().Find("Art")->GetComponent<Engine::MeshRenderer>();
    ASSERT_EQ(gift->GetRenderer(), art);
    auto square = std::make_shared<Engine::Mesh>();
    square->SetVertices({{-0.3f, 0, 0}, {0.3f, 0, 0}, {0.3f, 0.6f, 0}, {-0.3f, 0.6f, 0}});
    square->SetIndices({0, 1, 2, 0, 2, 3});
    art->SetMesh(square);

    // Never held: far off the screen it stays.
    gift->SetPosition({8, 0});
    Frames(120);
    EXPECT_EQ(discards, 0);

    // Held and let go on the table, in view: it stays.
    auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
    gift->Grab(touch);
    gift->Release(touch);
    gift->SetPosition({-2, -0.75f});
    Frames(90);
    EXPECT_TRUE(art->IsVisible());
    EXPECT_EQ(discards, 0);

    // Out of view it goes after a second.
    gift->SetPosition({8, -0.75f});
    Frames(55);
    EXPECT_EQ(discards, 0);
    Frames(10);
    EXPECT_GE(discards, 1);
}
