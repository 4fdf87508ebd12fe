#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"

namespace Engine {

class Camera;
template <class T>
class Schema;

enum class CanvasRenderMode { ScreenSpaceOverlay = 0, ScreenSpaceCamera = 1, WorldSpace = 2 };

/// The root of a UI tree. On screen it sizes its rectangle to the screen in canvas units (pixels divided by the
/// scale factor) and lays out everything below it once a frame, before drawing and before any raycast.
class Canvas final : public Component {
public:
    static void Describe(Schema<Canvas>& schema);

    CanvasRenderMode RenderMode() const { return m_RenderMode; }
    void SetRenderMode(CanvasRenderMode mode) { m_RenderMode = mode; }
    /// The camera that draws a camera-space or world-space canvas; none means the overlay.
    Camera* WorldCamera() const { return m_WorldCamera.Get(); }
    void SetWorldCamera(Camera* camera);
    float PlaneDistance() const { return m_PlaneDistance; }
    void SetPlaneDistance(float distance) { m_PlaneDistance = distance; }
    float ScaleFactor() const { return m_ScaleFactor; }
    void SetScaleFactor(float scale) { m_ScaleFactor = scale > 0 ? scale : 1; }
    int SortingOrder() const { return m_SortingOrder; }
    void SetSortingOrder(int order) { m_SortingOrder = order; }
    bool OverrideSorting() const { return m_OverrideSorting; }
    void SetOverrideSorting(bool override) { m_OverrideSorting = override; }
    float ReferencePixelsPerUnit() const { return m_ReferencePixelsPerUnit; }

    /// A canvas with no canvas above it.
    bool IsRootCanvas() const;
    Canvas& RootCanvas();
    /// The camera that draws this canvas's tree (the root's), or none for the overlay.
    Camera* EffectiveCamera();
    /// The screen area the canvas covers, in pixels from the bottom left.
    Rect PixelRect();
    /// Takes world points on this canvas to screen pixels (x, y) and depth, for raycasts.
    Matrix4 WorldToScreen();

    /// Lays out this root canvas now: its own rectangle, every rectangle and every layout group below.
    void LayOut();
    /// Lays out every root canvas now.
    static void ForceUpdateCanvases();
    /// Raised before canvases lay out for drawing.
    static Event<>& OnWillRenderCanvases();

private:
    void OnEnable() override;
    void OnDisable() override;

    CanvasRenderMode m_RenderMode = CanvasRenderMode::ScreenSpaceOverlay;
    Ref<Camera> m_WorldCamera;
    float m_PlaneDistance = 100;
    float m_ScaleFactor = 1;
    int m_SortingOrder = 0;
    bool m_OverrideSorting = false;
    float m_ReferencePixelsPerUnit = 100;
};

}  // namespace Engine
