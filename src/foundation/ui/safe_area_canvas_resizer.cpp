/*
 * Keeps a root rectangle within the part of the screen that the device reports as usable, and
 * converts layout rectangles to screen pixels. On start the component finds its canvas and turns
 * the safe area into anchors, which are fractions of the canvas. GetScreenRect is independent of
 * the component and keeps no state.
 */
#include "foundation/ui/safe_area_canvas_resizer.h"

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoUI {

ENGINE_REGISTER(SafeAreaCanvasResizer, "KavoUI.SafeAreaCanvasResizer");

void SafeAreaCanvasResizer::Describe(Engine::Schema<SafeAreaCanvasResizer>& schema) {
    schema.Field("m_RootRectTransform", &SafeAreaCanvasResizer::m_RootRectTransform);
}

// A found canvas is kept for later calls. A failed search is not remembered, so the next call
// searches and logs again.
Engine::Canvas* SafeAreaCanvasResizer::GetCanvas() {
    if (!m_Canvas)
        m_Canvas = GetNode().GetComponentInParent<Engine::Canvas>(true);
    if (!m_Canvas)
        Engine::Log::Error("Failed to find Canvas that was attached or attached to the parent.");
    return m_Canvas.Get();
}

void SafeAreaCanvasResizer::OnStart() {
    ResizeRootToSafeArea();
}

void SafeAreaCanvasResizer::ResizeRootToSafeArea() {
    Engine::RectTransform* root = m_RootRectTransform.Get();
    if (!root)
        return;
    Engine::Canvas* canvas = GetCanvas();
    if (!canvas)
        return;
    // Dividing pixels by the canvas size gives anchors from 0 to 1. On a 1000 by 2000 canvas, a
    // safe area at (0, 100) of 1000 by 1800 gives a minimum of (0, 0.05) and a maximum of (1,
    // 0.95). The root's offsets from its anchors are not changed.
    Engine::Rect safe = Engine::Device::SafeArea();
    Engine::Rect pixels = canvas->PixelRect();
    root->SetAnchorMin({safe.X / pixels.Width, safe.Y / pixels.Height});
    root->SetAnchorMax({(safe.X + safe.Width) / pixels.Width, (safe.Y + safe.Height) / pixels.Height});
}

namespace CanvasExtentions {

Engine::Rect GetScreenRect(const Engine::Canvas& canvas, const Engine::RectTransform& rectTransform) {
    std::array<Engine::Vector3, 4> corners = rectTransform.GetWorldCorners();  // lower left, then clockwise
    // In an overlay canvas world coordinates are already screen pixels, so no camera is used. A
    // canvas without a camera is treated the same way.
    const Engine::Camera* camera =
        canvas.RenderMode() == Engine::CanvasRenderMode::ScreenSpaceOverlay ? nullptr : canvas.WorldCamera();
    auto toScreen = [camera](const Engine::Vector3& world) {
        return camera ? Engine::Vector2(camera->WorldToScreenPoint(world)) : Engine::Vector2(world);
    };
    float height = static_cast<float>(Engine::Device::ScreenSize().y);
    // Two opposite corners are enough for a rectangle that is upright on the screen.
    Engine::Vector2 upperLeft = toScreen(corners[1]);
    Engine::Vector2 lowerRight = toScreen(corners[3]);
    // Flips y to grow downwards: on a screen 1080 high, a top at 1000 becomes 80 and a bottom at
    // 900 becomes 180, so the height comes out as a positive 100.
    upperLeft.y = height - upperLeft.y;
    lowerRight.y = height - lowerRight.y;
    return {upperLeft.x, upperLeft.y, lowerRight.x - upperLeft.x, lowerRight.y - upperLeft.y};
}

}  // namespace CanvasExtentions
}  // namespace KavoUI
