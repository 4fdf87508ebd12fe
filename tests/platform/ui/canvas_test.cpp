/*
 * Draws camera canvases into the fixture's 64 pixel target and feeds pointer events to a button on
 * one. CameraCanvas() makes the root and Box() hangs coloured rectangles under it. Input fed
 * through Input::Feed takes effect as frames run, so each event is followed by Frame().
 */
#include <gtest/gtest.h>

#include "platform/input/input.h"
#include "platform/render/render_fixture.h"
#include "platform/ui/button.h"
#include "platform/ui/canvas.h"
#include "platform/ui/event_system.h"
#include "platform/ui/graphic.h"
#include "platform/ui/rect_transform.h"

using namespace Engine;
using Testing::RenderTest;

namespace {

Canvas& CameraCanvas(Camera& camera) {
    Node& root = Node::Create("Canvas");
    root.AddComponent<RectTransform>();
    Canvas& canvas = root.AddComponent<Canvas>();
    canvas.SetRenderMode(CanvasRenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&camera);
    canvas.SetPlaneDistance(5);
    root.AddComponent<GraphicRaycaster>();
    return canvas;
}

Graphic& Box(Canvas& canvas, const char* name, Vector2 anchor, Vector2 size, Color color) {
    Node& node = Node::Create(name, &canvas.GetNode());
    RectTransform& rect = node.AddComponent<RectTransform>();
    // With both anchors at one point nothing is stretched, so the size delta is the whole size of
    // the box.
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
    rect.SetSizeDelta(size);
    Graphic& graphic = node.AddComponent<Graphic>();
    graphic.SetColor(color);
    return graphic;
}

}  // namespace

TEST_F(RenderTest, CameraCanvasFillsTheScreenInPixels) {
    Canvas& canvas = CameraCanvas(*Cam);
    // A 16 pixel red box in the lower left quarter, a green one at the top right corner.
    Box(canvas, "Red", {0.25f, 0.25f}, {16, 16}, {1, 0, 0, 1});
    // Centred on the corner, so a quarter of it is on screen, from pixel 56 to the edge at 64.
    Box(canvas, "Green", {1, 1}, {16, 16}, {0, 1, 0, 1});
    Frame();
    EXPECT_EQ(Pixel(16, 16), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(Pixel(62, 62), (Color32{0, 255, 0, 255}));
    // Red covers 8 to 24 on both axes, so the centre lies outside both boxes and shows the
    // background.
    EXPECT_EQ(Pixel(32, 32), (Color32{0, 0, 0, 255}));
}

TEST_F(RenderTest, ButtonClicksWhenPressedAndReleasedOverIt) {
    Node& systemNode = Node::Create("EventSystem");
    systemNode.AddComponent<EventSystem>();
    Canvas& canvas = CameraCanvas(*Cam);
    Graphic& box = Box(canvas, "Button", {0.5f, 0.5f}, {20, 20}, {1, 1, 1, 1});
    Button& button = box.GetNode().AddComponent<Button>();
    int clicks = 0;
    button.OnClick.Subscribe([&clicks] { ++clicks; });
    // Lays out the canvas before the first pointer arrives, as no frame has run yet.
    Canvas::ForceUpdateCanvases();

    // The camera's target is 64 pixels, but pointers come in window pixels: the window is 64 too.
    Input::Feed({PointerEvent::Kind::Down, 1, {32, 32}, false});
    Frame();
    // Released a pixel away but still inside the box, which spans 22 to 42, so it counts as a
    // click.
    Input::Feed({PointerEvent::Kind::Up, 1, {33, 31}, false});
    Frame();
    Frame();
    EXPECT_EQ(clicks, 1);

    // Pressed over it, released elsewhere: no click.
    Input::Feed({PointerEvent::Kind::Down, 2, {32, 32}, false});
    Frame();
    Input::Feed({PointerEvent::Kind::Move, 2, {2, 2}, false});
    Frame();
    Input::Feed({PointerEvent::Kind::Up, 2, {2, 2}, false});
    Frame();
    Frame();
    // Still the one click from the first press.
    EXPECT_EQ(clicks, 1);
}
