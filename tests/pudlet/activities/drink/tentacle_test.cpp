// Quombo's arm: its ribbon, its watch over bottles, and the tip that follows a bottle pulled off it.
#include <gtest/gtest.h>

#include "drink_fixture.h"
#include "platform/render/mesh.h"

using namespace Engine;
using namespace Pudlet::Drink;
using DrinkTesting::LoadDrinkScene;
using FoundationTesting::Frame;

// Each of the 8 curve points gives two vertices, hence 16, and the 7 stretches between them take
// two triangles each, hence 42 indices. The front of the curve is the free tip at x 2.
TEST(Tentacle, BuildsARibbonAlongItsCurve) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    ASSERT_EQ(drink.arm->CurvePoints().size(), 8u);
    EXPECT_NEAR(drink.arm->CurvePoints().front().x, 2, 1e-5f);
    EXPECT_NEAR(drink.arm->CurvePoints().back().x, 3.5f, 1e-5f);
    const Mesh& mesh = *drink.arm->GetMesh();
    EXPECT_EQ(mesh.Vertices().size(), 16u);
    EXPECT_EQ(mesh.Indices().size(), 42u);  // 6 (N - 1)
    // Half the start size either side of the tip, across the curve.
    EXPECT_NEAR(glm::distance(mesh.Vertices()[0], mesh.Vertices()[1]), 0.3f, 1e-4f);
    // Just the arm of this scene is listed, so an arm left over from an earlier scene would show
    // here.
    EXPECT_EQ(Tentacle::All().size(), 1u);
}

TEST(Tentacle, HandsTheBottleItWatchedToAFreeArm) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    // The second arm hangs under the same "Quombo" node and starts without a bottle, which makes
    // it the free one.
    Node& other = Node::Create("Other", drink.root->Find("Quombo"));
    Tentacle& second = other.AddComponent<Tentacle>();
    Frame();
    Node& spare = Node::Create("Spare", drink.root);
    Bottle& newer = spare.AddComponent<Bottle>();
    drink.arm->SetBottle(drink.bottle);
    // The first arm already watches a bottle, so taking the newer one passes the old one on
    // instead of dropping it.
    drink.arm->SetBottle(&newer);
    EXPECT_EQ(drink.arm->GetBottle(), &newer);
    EXPECT_EQ(second.GetBottle(), drink.bottle);
    drink.arm->SetBottle(drink.bottle);  // the two arms swap
    EXPECT_EQ(drink.arm->GetBottle(), drink.bottle);
    EXPECT_EQ(second.GetBottle(), &newer);
    drink.arm->ClearBottle(&newer);  // not its bottle: kept
    EXPECT_EQ(drink.arm->GetBottle(), drink.bottle);
}

TEST(Tentacle, ATipPulledTooFarLetsGoAndSpringsBack) {
    DrinkTesting::DrinkScene drink = LoadDrinkScene();
    Frame();
    // The bottle needs its arm, a touch and the Dragging state before the tip is expected to
    // follow it.
    drink.bottle->Attach(*drink.arm, true);
    drink.bottle->SetTouch(std::make_shared<KavoTouch::Touch>(1, 0.0f));
    drink.bottle->SetState(BottleState::Dragging);
    ASSERT_TRUE(drink.arm->IsFollowingBottle());
    // Half a unit is within reach: the tip moves from x 2 to 2.5 along with the bottle. The second
    // half unit below makes the stretch a whole unit, and the tip lets go.
    drink.bottle->GetNode().SetPosition(drink.bottle->GetNode().Position() + Vector3(0.5f, 0, 0));
    Frame();
    EXPECT_TRUE(drink.arm->IsFollowingBottle());
    EXPECT_NEAR(drink.arm->StartPoint().x, 2.5f, 1e-4f);
    drink.bottle->GetNode().SetPosition(drink.bottle->GetNode().Position() + Vector3(0.5f, 0, 0));
    Frame();
    EXPECT_FALSE(drink.arm->IsFollowingBottle());
    EXPECT_EQ(drink.arm->State(), TentacleState::ReturingToIdle);
    // 1.5 s plus 0.2 s a unit of the 1 unit stretched.
    for (int i = 0; i < 100; ++i)
        Frame();
    EXPECT_EQ(drink.arm->State(), TentacleState::ReturingToIdle);
    for (int i = 0; i < 5; ++i)
        Frame();
    EXPECT_EQ(drink.arm->State(), TentacleState::Idle);
    EXPECT_NEAR(drink.arm->StartPoint().x, 2, 0.01f);
}
