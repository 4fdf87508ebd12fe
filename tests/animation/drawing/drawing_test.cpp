#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "animation/drawing/drawing_controller.h"
#include "animation/drawing/drawing_surface.h"
#include "animation/drawing/line.h"
#include "animation/drawing/line_drawing_tool.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/device/device.h"
#include "platform/input/input.h"
#include "platform/render/render_fixture.h"

using namespace KavoDrawing;
using namespace Testing;

namespace {

const Color32 WHITE{255, 255, 255, 255};
const Color32 INK{59, 47, 69, 255};

/// A drawing over the render fixture's 64 x 64 target: the camera sees 2 x 2 units, so one drawing unit is 32
/// pixels and a touch at pixel (x, y) draws at pixel (x, y) of the picture.
class DrawingTest : public RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        Device::SetScreenSize(Vector2Int(SIZE, SIZE));
        Cam->GetNode().SetPosition({0, 0, -10});
        Cam->SetOrthographicSize(1);
        Node& space = Node::Create("Drawing");
        space.SetActive(false);
        Node& quad = Node::Create("Surface", &space);
        auto& renderer = quad.AddComponent<MeshRenderer>();
        renderer.SetMesh(Mesh::CreateQuad());
        renderer.SetSharedMaterial(std::make_shared<Material>(Shader::Find("Engine/Textured")));
        Surface = &quad.AddComponent<DrawingSurface>();
        Surface->SetCamera(Cam);
        Tool = &space.AddComponent<LineDrawingTool>();
        Tool->SetMaterial(Blended());
        Tool->SetColor(INK.ToColor());
        Controller = &space.AddComponent<DrawingController>();
        space.SetActive(true);
        Frame();
    }

    static void Feed(PointerEvent::Kind kind, int finger, Vector2 position) {
        PointerEvent event;
        event.Type = kind;
        event.FingerId = finger;
        event.Position = position;
        Input::Feed(event);
    }
    static void Down(int finger, Vector2 at) { Feed(PointerEvent::Kind::Down, finger, at); }
    static void Move(int finger, Vector2 to) { Feed(PointerEvent::Kind::Move, finger, to); }
    static void Up(int finger, Vector2 at) { Feed(PointerEvent::Kind::Up, finger, at); }

    Color32 Drawn(int x, int y) { return Surface->SaveToTexture2D()->GetPixel(x, y); }

    DrawingSurface* Surface = nullptr;
    LineDrawingTool* Tool = nullptr;
    DrawingController* Controller = nullptr;
};

}  // namespace

TEST_F(DrawingTest, TheSurfaceCoversTheViewWithAWhitePicture) {
    EXPECT_EQ(Surface->GetNode().LocalScale(), Vector3(2, 2, 1));
    ASSERT_TRUE(Surface->RenderTexture());
    EXPECT_EQ(Surface->RenderTexture()->Width(), SIZE);
    EXPECT_EQ(Drawn(10, 50), WHITE);
    EXPECT_EQ(Pixel(10, 50), WHITE);  // the camera shows it

    Cam->SetOrthographicSize(5);
    Cam->SetAspect(1.5f);
    Surface->InitializeSurface();
    EXPECT_EQ(Surface->GetNode().LocalScale(), Vector3(15, 10, 1));

    // A second picture replaces the first, which nobody holds any longer.
    std::weak_ptr<RenderTexture> first = Surface->RenderTexture();
    Surface->CreateRenderTexture();
    EXPECT_TRUE(first.expired());
    EXPECT_TRUE(Surface->RenderTexture());
    Surface->DestroyRenderTexture();
    EXPECT_EQ(Surface->SaveToTexture2D(), nullptr);
}

// A tap draws a disc of the narrowest half-width, 0.1 units (3.2 pixels), where the finger was.
TEST_F(DrawingTest, ATapDrawsADiscUnderTheFinger) {
    Down(1, {32, 32});
    Frame();
    Up(1, {32, 32});
    Frame();
    Frame();
    EXPECT_EQ(Drawn(32, 32), INK);
    EXPECT_EQ(Drawn(34, 32), INK);
    EXPECT_EQ(Drawn(32, 29), INK);
    EXPECT_EQ(Drawn(37, 32), WHITE);
    EXPECT_EQ(Drawn(32, 27), WHITE);
    EXPECT_EQ(Pixel(32, 32), INK);
}

TEST_F(DrawingTest, ADragDrawsOneUnbrokenStrokeThatSurvivesAPause) {
    Down(1, {8, 16});
    Frame();
    for (int x = 12; x <= 56; x += 4) {
        Move(1, {static_cast<float>(x), 16.0f + static_cast<float>(x) / 2});
        Frame();
    }
    Up(1, {56, 44});
    Frame();
    Frame();
    // Along the path from (8, 20) to (56, 44), every pixel is ink.
    for (int x = 10; x <= 54; ++x)
        EXPECT_EQ(Drawn(x, 16 + x / 2), INK) << x;
    EXPECT_EQ(Drawn(30, 50), WHITE);
    EXPECT_EQ(Drawn(30, 10), WHITE);
    // The camera shows the picture as drawn.
    EXPECT_EQ(Pixel(30, 31), INK);
    EXPECT_EQ(Pixel(30, 50), WHITE);

    // The platform may drop the picture while paused; one frame after the resume it is back.
    World::Get().Pause(true);
    EXPECT_TRUE(Surface->TemporaryTexture());
    Graphics::SetRenderTarget(Surface->RenderTexture());
    Graphics::ClearRenderTarget({1, 0, 0, 1});
    Graphics::SetRenderTarget(nullptr);
    World::Get().Pause(false);
    Frame();
    EXPECT_EQ(Surface->TemporaryTexture(), nullptr);
    EXPECT_EQ(Drawn(32, 32), INK);
    EXPECT_EQ(Drawn(30, 50), WHITE);
    Surface->Clear();
    EXPECT_EQ(Drawn(32, 32), WHITE);
}

TEST_F(DrawingTest, AFastFingerWidensTheStrokeTowardsItsWidest) {
    Down(1, {4, 32});
    Frame();
    float weight = 0;
    for (int i = 0; i < 24; ++i) {
        Move(1, {i % 2 ? 4.0f : 60.0f, 32});
        Frame();
        ASSERT_EQ(Tool->Lines().size(), 1u);
        auto line = Tool->Lines().front().second;
        float now = line->Point(line->PointCount() - 1).Weight;
        EXPECT_GE(now, weight - 1e-6f);
        weight = now;
    }
    // 56 pixels a frame is 1.75 units in 1/60 s: 105 units a second, so (105 - 10) / 140 of the way.
    EXPECT_NEAR(weight, 0.1f + 0.1f * 95.0f / 140.0f, 0.002f);
    Up(1, {4, 32});
    Frame();
}

TEST_F(DrawingTest, TheDrawingBeginsWithItsFirstFingerAndEndsWithItsLast) {
    int began = 0, ended = 0;
    Controller->DrawingBegan.Subscribe([&began](DrawingController&) { ++began; });
    Controller->DrawingEnded.Subscribe([&ended](DrawingController&) { ++ended; });
    // A finger that begins right of x = 15 may draw only once it is past the middle.
    Controller->IsAllowedToDrawWithTouch = [](const KavoTouch::Touch& touch) {
        return touch.InitialPosition().x < 15 || touch.Position().x > 32;
    };
    Down(1, {10, 10});
    Down(2, {20, 50});
    Frame();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(Controller->Touches().size(), 1u);
    Move(2, {40, 50});
    Frame();
    EXPECT_EQ(Controller->Touches().size(), 2u);
    EXPECT_EQ(began, 1);
    Up(1, {10, 10});
    Frame();
    EXPECT_EQ(ended, 0);
    Up(2, {40, 50});
    Frame();
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(Drawn(20, 50), WHITE);  // refused there
    EXPECT_EQ(Drawn(40, 50), INK);

    // A touch refused throughout ends nothing: only a touch that drew can end the drawing.
    Down(2, {20, 30});
    Frame();
    Up(2, {20, 30});
    Frame();
    EXPECT_EQ(began, 1);
    EXPECT_EQ(ended, 1);

    // Switched off mid-drawing, every stroke is finished and the drawing ends once.
    Down(1, {10, 40});
    Down(3, {50, 40});
    Frame();
    EXPECT_EQ(Controller->Touches().size(), 2u);
    Controller->SetEnabled(false);
    EXPECT_TRUE(Controller->Touches().empty());
    EXPECT_EQ(began, 2);
    EXPECT_EQ(ended, 2);
}

TEST_F(DrawingTest, AFingerThatNeverDrewHasNoLastPoint) {
    auto touch = std::make_shared<KavoTouch::Touch>(7, 0.0f);
    EXPECT_EQ(Tool->GetLastRenderedPoint(*touch), Vector2(0, 0));
    EXPECT_EQ(Tool->FindLine(7), nullptr);
    Tool->CreateLine(7);
    Tool->SetLine(7, nullptr);
    EXPECT_EQ(Tool->FindLine(7), nullptr);
}
