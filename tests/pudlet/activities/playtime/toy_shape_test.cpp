// What a toy's shape touches: counted per collider pair, and forgetting what is destroyed.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/physics/rigidbody_2d.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/toy_shape.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::Play::Toy;

// A toy lying across two floor pieces still lies on the floor when one of them goes; so does a toy whose shape
// has two colliders when one of them leaves it. Otherwise a toy thrown off the screen could stay for good.
TEST(ToyShape, TouchesTheFloorAsLongAsAnyPairStillTouches) {
    std::string wide = R"({"name": "Plank", "tag": "Toy", "components": [{"type": "Engine.Rigidbody2D"},
        {"type": "Pudlet.Utils.RigidbodyDrag2D"}, {"type": "Pudlet.Play.Toy"}],
        "children": [{"name": "Shape", "layer": 14, "components": [
            {"type": "Engine.BoxCollider2D", "fields": {"Size": [0.4, 0.2], "Offset": [-0.5, 0]}},
            {"type": "Engine.BoxCollider2D", "fields": {"Size": [0.4, 0.2], "Offset": [0.5, 0]}},
            {"type": "Pudlet.Play.ToyShape"}]},
            {"name": "Art", "components": [{"type": "Engine.MeshRenderer"}]}]})";
    std::string floors = R"({"name": "FloorLeft", "tag": "Floor", "position": [-0.5, -0.5, 0],
        "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [0.6, 0.2]}}]},
        {"name": "FloorRight", "tag": "Floor", "position": [0.5, -0.5, 0],
        "components": [{"type": "Engine.BoxCollider2D", "fields": {"Size": [0.6, 0.2]}}]})";
    PlayScene play = LoadPlayScene(wide, floors);
    Toy* plank = FreeToy(play, {0, -0.25f});
    Frames(30);
    Pudlet::Play::ToyShape& shape = *plank->Shape();
    ASSERT_TRUE(shape.IsCollidingWithFloor());

    // One floor piece goes far away: its pair ends, the other still holds the plank.
    play.root->Find("FloorLeft")->SetPosition({-50, -0.5f, 0});
    plank->Body()->SetFreezeRotation(true);
    Frames(2);
    EXPECT_TRUE(shape.IsCollidingWithFloor());

    // The other piece is destroyed: no end of contact comes for it, and it no longer counts.
    Engine::Node::Destroy(*play.root->Find("FloorRight"));
    Frames(1);
    EXPECT_FALSE(shape.IsCollidingWithFloor());
}

TEST(ToyShape, ForgetsAToyThatWasDestroyedOnTopOfIt) {
    PlayScene play = LoadPlayScene(ToyJson("Block", "[0, 0, 0]", true));
    Toy* bottom = FreeToy(play, {0, -1.0f});
    Toy* top = FreeToy(play, {0, -0.5f});
    Frames(60);
    ASSERT_TRUE(bottom->Shape()->IsColliding());
    ASSERT_EQ(bottom->Shape()->CollidingToyShapes().size(), 1u);
    EXPECT_EQ(bottom->Shape()->CollidingToyShapes()[0], top->Shape());
    Engine::Node::Destroy(top->GetNode());
    EXPECT_FALSE(bottom->Shape()->IsColliding()) << "a shape on its way out no longer counts";
    Frames(2);
    EXPECT_FALSE(bottom->Shape()->IsColliding());
}
