// The walker on the lawn: food held up by it catches its eye and opens its mouth; let go there, the food is gone in
// a burst of coloured drops while it chews. A berry leaves a seed behind it every time, and every third meal a
// pellet drops out behind it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/depth/layer.h"
#include "playset/pieces/eating/eating_mouth.h"
#include "playset/rigs/behaviours/look_behaviour.h"
#include "playset/rigs/effects/rain/raindrop.h"
#include "playset/rigs/face/face.h"
#include "yard_fixture.h"

using KavoPlayset::Pieces::Piece;
using YardPlay::Yard;

namespace {

const char* BASKET = "Yard/Pan/World/Play/Stations/FoodDispenser/Slot";

Piece* InBasket() {
    return Yard::FirstIn(BASKET);
}

/// The walker that the left opening view lays out, by the food basket.
Piece* LeftWalker() {
    for (Piece* walker : Yard::InPlay("Walker"))
        if (Yard::GardenX(walker->GetNode()) < 0.0f)
            return walker;
    return nullptr;
}

/// Whether the walker shows the face it pulls at food.
bool LooksHungry(const Piece& walker) {
    auto* face = walker.GetNode().GetComponentInChildren<KavoPlayset::Rigs::Face>();
    Engine::Node* look = walker.GetNode().Find("Behaviours/Look");
    auto* behaviour = look ? look->GetComponent<KavoPlayset::Rigs::Behaviours::LookBehaviour>() : nullptr;
    return face && behaviour && behaviour->HungryExpression() && face->Expression() == behaviour->HungryExpression();
}

/// Drops of a meal that are out in the yard, flying or fading.
int DropsOut() {
    int out = 0;
    for (auto* drop : Engine::World::Get().FindComponents<KavoPlayset::Effects::Rain::Raindrop>())
        if (drop->GetNode().Parent() == Yard::Node("Yard/Pan/World/Splats"))
            ++out;
    return out;
}

}  // namespace

// Playthrough 6.
TEST(YardWalker, FoodHeldUpIsLookedAtThenEatenWithDropsAndLeavesSeedsAndEveryThirdMealAPellet) {
    Yard app;
    app.Open();
    app.Frames(300);
    app.PanTo(-12.8f);
    Piece* walker = LeftWalker();
    ASSERT_NE(walker, nullptr);
    ASSERT_EQ(walker->GetSocketable()->GetSocket(), &Yard::Socket("Yard/Pan/World/Play/Ground"));
    auto* mouth = walker->GetNode().GetComponentInChildren<KavoPlayset::Pieces::EatingMouth>();
    ASSERT_NE(mouth, nullptr);

    // What the basket gives, in turn, and what becomes of it: fed to the walker, or set aside on the lawn, and what
    // comes out behind the walker a little later. A berry leaves a seed every time; the third meal after the last
    // thing it left gives a pellet.
    struct Meal {
        const char* Food;
        bool Fed;
        const char* Leaves;
    };
    const Meal plan[] = {
        {"Berry", true, "Seed"}, {"Dough", true, ""},       {"Star", true, ""},
        {"Berry", false, ""},    {"Dough", true, "Pellet"},
    };
    for (const Meal& meal : plan) {
        SCOPED_TRACE(std::string(meal.Food) + (meal.Fed ? " fed" : " set aside"));
        for (int wait = 0; wait < 200 && !InBasket(); ++wait)
            app.Frames(1);
        Piece* food = InBasket();
        ASSERT_NE(food, nullptr);
        ASSERT_EQ(food->SKU(), meal.Food);
        size_t seeds = Yard::InPlay("Seed").size();
        size_t pellets = Yard::InPlay("Pellet").size();

        // Taken out of the basket...
        Engine::Vector2 from = Yard::Position(food->GetNode());
        app.Run("down 1 " + Yard::At(from) + "\nwait 2");
        for (int step = 1; step <= 10 && InBasket() == food; ++step)
            app.MoveTo(1, from + Engine::Vector2(0.15f, 0.1f) * static_cast<float>(step), 1);
        ASSERT_NE(InBasket(), food);
        if (!meal.Fed) {
            app.MoveTo(1, from + Engine::Vector2(-1.5f, -0.8f), 20);  // away from the walker
            app.Lift(1);
            app.Frames(60);
            continue;
        }
        // ...and held up beside the walker, it catches its eye: it looks, hungry.
        app.MoveTo(1, mouth->Position() + Engine::Vector2(-1.0f, 0.2f), 40);
        app.Frames(40);
        EXPECT_EQ(Yard::StateOf(*walker), "Look");
        EXPECT_TRUE(LooksHungry(*walker));

        // Let go at its mouth, the food is gone; drops fly and it chews.
        app.MoveTo(1, mouth->Position() + Engine::Vector2(-0.3f, 0.0f), 12);
        app.Frames(12);
        int before = DropsOut();
        app.Lift(1);
        app.Frames(3);
        EXPECT_EQ(food->GetSocketable()->GetSocket(), nullptr);
        EXPECT_GT(DropsOut(), before);
        EXPECT_EQ(Yard::StateOf(*walker), "Eat");

        // A little later what it leaves comes out behind it with a plop, a seed as a pellet, and it is at rest again.
        YardPlay::SoundWatch plop("Poop");
        for (int frame = 0; frame < 120; ++frame) {
            app.Frames(1);
            plop.Look();
        }
        EXPECT_EQ(plop.Starts, *meal.Leaves ? 1 : 0);
        EXPECT_EQ(Yard::StateOf(*walker), "Idle");
        EXPECT_EQ(Yard::InPlay("Seed").size(), seeds + (std::string(meal.Leaves) == "Seed" ? 1 : 0));
        EXPECT_EQ(Yard::InPlay("Pellet").size(), pellets + (std::string(meal.Leaves) == "Pellet" ? 1 : 0));
    }
    EXPECT_EQ(DropsOut(), 0) << "the drops fade away";

    // The pellet landed on the lawn behind the walker, drawn behind it.
    std::vector<Piece*> pellets = Yard::InPlay("Pellet");
    ASSERT_EQ(pellets.size(), 1u);
    EXPECT_EQ(pellets[0]->GetSocketable()->GetSocket(), walker->GetSocketable()->GetSocket());
    KavoUtils::Depth::Layer* lawn = Yard::Socket("Yard/Pan/World/Play/Ground").GetLayer();
    ASSERT_NE(lawn, nullptr);
    EXPECT_LT(lawn->IndexOf(*pellets[0]->GetSocketable()->GetLayer()),
              lawn->IndexOf(*walker->GetSocketable()->GetLayer()));
}
