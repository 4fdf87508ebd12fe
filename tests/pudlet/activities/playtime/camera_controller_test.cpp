// The zooming camera: the size a pile calls for, and growing about the bottom middle of the view.
#include <gtest/gtest.h>

#include "foundation/scene_fixture.h"
#include "platform/render/camera.h"
#include "platform/render/mesh.h"
#include "platform/render/mesh_renderer.h"
#include "playtime_fixture.h"
#include "pudlet/activities/playtime/camera_controller.h"

using namespace PlaytimeTesting;
using FoundationTesting::Frames;
using Pudlet::Play::CameraController;

TEST(CameraController, APileCallsForASizeBetween1_6And2_4) {
    struct Case {
        float height, size;
    } cases[] = {{-1, 1.6f}, {0.32f, 1.6f}, {1.32f, 1.8f}, {2.32f, 2.0f}, {4.32f, 2.4f}, {9, 2.4f}};
    for (const Case& c : cases)
        EXPECT_NEAR(CameraController::SizeForPile(c.height), c.size, 1e-5f) << c.height;
}

TEST(CameraController, AHighPileEasesTheViewOutWithTheFloorKeptInPlace) {
    PlayScene play = LoadPlayScene(ToyJson("Tower", "[0, 0, 0]", true, "[0.5, 1.97]"));
    CameraController& zoom = *play.scene->GetCameraController();
    Engine::Camera& camera = *zoom.GetCamera();
    Engine::Vector3 bottom = camera.ViewportToWorldPoint({0.5f, 0, 0});
    Frames(30);
    EXPECT_FLOAT_EQ(zoom.OrthographicSize(), 1.6f) << "no toy has moved yet";

    // A tower whose top stands 2.32 above the screen's bottom edge (at -1.6), knocked so that it has moved.
    Pudlet::Play::Toy* tower = FreeToy(play, {1, 2});
    GiveDrawing(*tower, 0.25f, 0.985f);
    tower->Body()->SetFreezeRotation(true);
    Frames(150);
    ASSERT_TRUE(tower->HasMoved);
    Seconds(4);
    float top = tower->Bounds().Max().y - bottom.y;
    EXPECT_NEAR(top, 2.32f, 0.03f);
    EXPECT_NEAR(zoom.OrthographicSize(), 2.0f, 0.02f);
    Engine::Vector3 now = camera.ViewportToWorldPoint({0.5f, 0, 0});
    EXPECT_NEAR(now.x, bottom.x, 1e-4f);
    EXPECT_NEAR(now.y, bottom.y, 1e-4f) << "the bottom middle of the view stays put";

    // The pile knocked down to a lower one (a copy of the tower with a drawing a quarter its height): once it
    // rests, after the ease under way has run its 3 s, the view eases in to the size the lower pile calls for.
    play.container->RemoveToy(tower);
    Pudlet::Play::Toy* lower = FreeToy(play, {-1, 1});
    Seconds(9);
    float lowerTop = lower->Bounds().Max().y - bottom.y;
    EXPECT_NEAR(zoom.OrthographicSize(), CameraController::SizeForPile(lowerTop), 1e-3f);
    EXPECT_LT(zoom.OrthographicSize(), 1.9f);
}
