// The bottle's states, hand-overs and milk surface, in a drink scene without a baby.
#include <gtest/gtest.h>

#include "drink_fixture.h"
#include "platform/assets/template.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "pudlet/activities/drink/milk.h"

using namespace Engine;
using namespace Pudlet::Drink;
using DrinkTesting::LoadDrinkScene;
using FoundationTesting::Frame;

TEST(Bottle, StartsDroppedWithoutAnArmAndIsDrinkable) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    ASSERT_EQ(Pudlet::Drink::DrinkSceneController::Current(), drink.scene);
    Frame();
    EXPECT_EQ(drink.bottle->State(), BottleState::Dynamic);
    EXPECT_TRUE(drink.bottle->IsDrinkable());
    EXPECT_FLOAT_EQ(drink.bottle->FillPercent(), 1);
    EXPECT_NE(drink.bottle->GetMilkMaterialSet(), nullptr);
    EXPECT_EQ(drink.scene->AvailableMilkMaterialSets().size(), 1u);
}

// A bottle replaced while at the baby's mouth first leaves that state, so the baby is free to drink again.
TEST(Bottle, DyingAtTheMouthEndsTheDrink) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    drink.bottle->SetState(BottleState::PrepareToDrink);
    ASSERT_TRUE(drink.driver->IsDrinking());
    drink.bottle->Die();
    EXPECT_FALSE(drink.driver->IsDrinking());
    EXPECT_EQ(drink.scene->AvailableMilkMaterialSets().size(), 2u);  // its milk materials came back
    Frame();
    EXPECT_EQ(drink.root->Find("Bottle"), nullptr);
}

// Fifteen frames of 1/30 s make exactly the half second of the reach: the arm still takes the bottle.
TEST(Bottle, AnArmFetchesABottleWhenTheReachEndsOnTheFrame) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame(1.0f / 30);
    drink.arm->SetBottle(drink.bottle);
    drink.arm->StartReachForBottleTimer();
    for (int i = 0; i < 15 && drink.bottle->State() != BottleState::AttachedToTentacle; ++i)
        Frame(1.0f / 30);
    EXPECT_EQ(drink.bottle->State(), BottleState::AttachedToTentacle);
    EXPECT_EQ(drink.bottle->GetTentacle(), drink.arm);
    for (int i = 0; i < 40; ++i)
        Frame(1.0f / 30);
    EXPECT_TRUE(drink.arm->IsHoldingBottle());
    Vector2 gap = Vector2(drink.bottle->GetNode().Position()) - Vector2(drink.arm->AttachPoint());
    EXPECT_LT(glm::length(gap), 0.01f);
}

TEST(Bottle, TheMilkSurfaceCrossesTheBottleAndStaysWhenTheLineMisses) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    Frame();
    Milk& milk = *drink.root->Find("Bottle/Body/Milk")->GetComponent<Milk>();
    SurfaceLine surface = milk.Surface();
    // Full: 0.35 of the milk shape's 1.2 height below the root at (-1, -1), across its 0.6 width.
    EXPECT_NEAR(surface.start.y, -1 - 0.35f * 1.2f, 0.01f);  // the bounds carry a skin
    EXPECT_NEAR(surface.start.x, -1.3f, 0.02f);
    EXPECT_NEAR(surface.end.x, -0.7f, 0.02f);

    drink.root->Find("Bottle/Body/MilkArea")->SetLocalPosition({0, 3, 0});  // the line now runs under it
    Frame();
    EXPECT_EQ(milk.Surface().start, surface.start);
    EXPECT_EQ(milk.Surface().end, surface.end);
}

namespace {

bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    auto side = [](Vector2 from, Vector2 to, Vector2 q) {
        return (to.x - from.x) * (q.y - from.y) - (to.y - from.y) * (q.x - from.x);
    };
    float ab = side(a, b, p), bc = side(b, c, p), ca = side(c, a, p);
    return (ab >= 0 && bc >= 0 && ca >= 0) || (ab <= 0 && bc <= 0 && ca <= 0);
}

bool MilkCovers(const Node& milk, const Mesh& mesh, Vector2 point) {
    const std::vector<uint32_t> indices(mesh.Indices().begin(), mesh.Indices().end());
    for (size_t i = 0; i + 2 < indices.size(); i += 3) {
        Vector2 a(milk.TransformPoint(mesh.Vertices()[indices[i]]));
        Vector2 b(milk.TransformPoint(mesh.Vertices()[indices[i + 1]]));
        Vector2 c(milk.TransformPoint(mesh.Vertices()[indices[i + 2]]));
        if (InTriangle(point, a, b, c))
            return true;
    }
    return false;
}

}  // namespace

// The milk shows in the whole of the bottle's inside below its surface, and nowhere above it, however the bottle
// is tipped (upright, on an arm, lying on the floor, at the mouth, upside down) and however full it is.
TEST(Bottle, MilkFillsTheInsideBelowTheSurfaceAtEveryAngleAndFill) {
    std::string bottle = DrinkTesting::BottleJson("Bottle", "[-1, -1, 0]");
    const std::string mask = R"("MilkMask": 512,)";
    bottle.replace(bottle.find(mask), mask.size(), mask + R"( "MilkLevelMin": -0.5, "MilkLevelMax": 0.32,)");
    DrinkTesting::DrinkScene drink = LoadDrinkScene(bottle);
    Frame();
    drink.bottle->SetState(BottleState::Unknown);  // held still, out of the physics
    Node& milk = *drink.root->Find("Bottle/Body/Milk");
    const Collider2D& inside = *drink.root->Find("Bottle/Body/MilkArea")->GetComponent<Collider2D>();
    constexpr float STEP = 0.02f, MARGIN = 0.015f;  // units
    for (float angle : {0.0f, 10.0f, 90.0f, 180.0f, 240.0f, 300.0f}) {
        for (float fill : {0.98f, 0.5f, 0.08f}) {
            drink.bottle->SetBottleRotation(angle);
            drink.bottle->SetFillPercent(fill);
            Frame();
            Frame();
            const float level = milk.GetComponent<Milk>()->Surface().start.y;
            const Mesh& mesh = *milk.GetComponent<MeshRenderer>()->GetMesh();
            int below = 0, missing = 0, above = 0, spilt = 0;
            for (float x = -1.8f; x <= -0.2f; x += STEP) {
                for (float y = -1.8f; y <= -0.2f; y += STEP) {
                    if (!inside.OverlapPoint({x, y}) || std::abs(y - level) < MARGIN)
                        continue;
                    bool covered = MilkCovers(milk, mesh, {x, y});
                    if (y < level) {
                        ++below;
                        missing += covered ? 0 : 1;
                    } else {
                        ++above;
                        spilt += covered ? 1 : 0;
                    }
                }
            }
            EXPECT_GT(below, 0) << angle << " degrees, fill " << fill;
            EXPECT_EQ(missing, 0) << angle << " degrees, fill " << fill << ": of " << below;
            EXPECT_EQ(spilt, 0) << angle << " degrees, fill " << fill << ": of " << above;
        }
    }
}

TEST(Bottle, MaterialSetsAreLentOnceAndTheFirstIsSharedWhenTheyRunOut) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    const MilkMaterialSet* second = drink.scene->ReserveMilkMaterialSet();
    const MilkMaterialSet* extra = drink.scene->ReserveMilkMaterialSet();  // none left: the first is shared
    EXPECT_NE(second, drink.bottle->GetMilkMaterialSet());
    EXPECT_NE(extra, nullptr);
    drink.scene->ReturnMilkMaterialSet(second);
    drink.scene->ReturnMilkMaterialSet(second);  // already free: a warning, no second copy
    drink.scene->ReturnMilkMaterialSet(nullptr);
    EXPECT_EQ(drink.scene->AvailableMilkMaterialSets().size(), 1u);
}

TEST(DrinkSceneController, EveryMoodIsDealtToTheSevenColours) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    std::set<Pudlet::BabyPuppet::MoodKey> moods;
    std::map<std::string, Pudlet::BabyPuppet::MoodKey> byColour;
    for (int i = 0; i < 70; ++i) {
        Color colour = drink.scene->NextMilkColour();
        Pudlet::BabyPuppet::MoodKey mood = drink.scene->CurrentMilkColorAppeal();
        std::string key = std::to_string(colour.r) + std::to_string(colour.g) + std::to_string(colour.b);
        if (auto found = byColour.find(key); found != byColour.end()) {
            EXPECT_EQ(found->second, mood);  // a colour keeps its mood
        }
        byColour[key] = mood;
        moods.insert(mood);
    }
    EXPECT_EQ(byColour.size(), 7u);
    EXPECT_EQ(moods.size(), 5u);
}

namespace {

std::shared_ptr<Template> Item(const std::string& name) {
    std::string error;
    auto made = Template::FromData(*Data::ParseJson(R"({"nodes": [{"name": ")" + name + R"("}]})"), error);
    EXPECT_TRUE(made) << error;
    return made;
}

}  // namespace

TEST(DrinkSceneController, NonBottleItemsComeOnlyAfterEnoughRealBottles) {
    struct Case {
        int minimum;
        float probability;
        std::string expected;  // R for a real bottle, T for a toy, spawn by spawn
    };
    for (const Case& test : {Case{2, 1, "RRRTRRRT"}, Case{0, 1, "RTRT"}, Case{2, 0, "RRRRRR"}}) {
        DrinkTesting::DrinkScene fresh = LoadDrinkScene();
        fresh.scene->SetBottlePrefabs({Item("Real")});
        fresh.scene->SetNonBottlePrefabs({Item("Toy")});
        fresh.scene->SetNonBottleChance(test.minimum, test.probability);
        std::string dealt;
        for (size_t i = 0; i < test.expected.size(); ++i)
            dealt += fresh.scene->SpawnBottle()->Name() == "Real" ? "R" : "T";
        EXPECT_EQ(dealt, test.expected) << test.minimum << " " << test.probability;
    }
}

TEST(Bottle, LetGoAtTheMouthItIsGivenOnlyWhenTheBabyIsFreeAndItComesSlowly) {
    struct Case {
        bool drinking;
        Vector3 velocity;
        BottleState expected;
    };
    for (const Case& test :
         {Case{false, {0.5f, 0, 0}, BottleState::PrepareToDrink}, Case{true, {0.5f, 0, 0}, BottleState::Dynamic},
          Case{false, {2, 0.1f, 0}, BottleState::Dynamic}}) {
        DrinkTesting::DrinkScene drink = LoadDrinkScene();
        Frame();
        drink.driver->SetIsDrinking(test.drinking);
        auto touch = std::make_shared<KavoTouch::Touch>(1, 0.0f);
        drink.bottle->GetNode().SetPosition({0.1f, 0, 0});  // inside the give area round the driver
        drink.bottle->SetTouch(touch);
        drink.bottle->SetState(BottleState::Dragging);
        drink.bottle->SetVelocity(test.velocity);
        drink.bottle->OnTouchEnded(touch);
        EXPECT_EQ(drink.bottle->State(), test.expected) << test.drinking << " " << test.velocity.x;
        EXPECT_EQ(drink.bottle->Touch(), nullptr);
    }
}

// A bottle that tumbled on the floor stops turning when it leaves it, so the mouth and the finger hold its angle.
TEST(Bottle, ABottleThatLeavesTheFloorStopsSpinning) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    for (BottleState next : {BottleState::Dragging, BottleState::AttachedToTentacle, BottleState::PrepareToDrink}) {
        drink.bottle->SetState(BottleState::Dynamic);
        drink.bottle->Rigidbody()->SetAngularVelocity(400);
        if (next == BottleState::Dragging)
            drink.bottle->SetTouch(std::make_shared<KavoTouch::Touch>(1, 0.0f));
        if (next == BottleState::AttachedToTentacle)
            drink.bottle->Attach(*drink.arm, false);
        else
            drink.bottle->SetState(next);
        EXPECT_EQ(drink.bottle->Rigidbody()->AngularVelocity(), 0) << static_cast<int>(next);
    }
    for (int i = 0; i < 120 && drink.bottle->State() == BottleState::PrepareToDrink; ++i)
        Frame();
    EXPECT_EQ(drink.bottle->State(), BottleState::Drinking);
}

TEST(Bottle, GrabbedWhileAnArmReachesForItTheArmTurnsBackEmptyHanded) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame(1.0f / 30);
    Vector3 rest = drink.arm->StartPoint();
    drink.bottle->SetTentacle(drink.arm);  // as a bottle lying on the floor asks an arm to fetch it
    drink.arm->SetBottle(drink.bottle);
    drink.arm->StartReachForBottleTimer();
    for (int i = 0; i < 6; ++i)
        Frame(1.0f / 30);
    drink.bottle->SetTouch(std::make_shared<KavoTouch::Touch>(1, 0.0f));
    drink.bottle->SetState(BottleState::Dragging);
    for (int i = 0; i < 30; ++i)
        Frame(1.0f / 30);
    EXPECT_EQ(drink.bottle->State(), BottleState::Dragging);
    EXPECT_FALSE(drink.arm->IsHoldingBottle());
    // The way back's last frame stops short of the end; the arm's idle motion takes over from there.
    EXPECT_LT(glm::distance(Vector2(drink.arm->StartPoint()), Vector2(rest)), 0.05f);
}
