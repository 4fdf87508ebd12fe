#include "platform/ui/canvas.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/device/device.h"
#include "platform/render/camera.h"
#include "platform/render/display.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/scene/world.h"
#include "platform/ui/graphic.h"
#include "platform/ui/layout_group.h"
#include "platform/ui/rect_transform.h"

ENGINE_ENUM(Engine::CanvasRenderMode, {{"ScreenSpaceOverlay", Engine::CanvasRenderMode::ScreenSpaceOverlay},
                                       {"ScreenSpaceCamera", Engine::CanvasRenderMode::ScreenSpaceCamera},
                                       {"WorldSpace", Engine::CanvasRenderMode::WorldSpace}});

namespace Engine {

ENGINE_REGISTER(Canvas, "Engine.Canvas");

namespace {

std::vector<Canvas*>& EnabledCanvases() {
    static std::vector<Canvas*> canvases;
    return canvases;
}

Vector2 ScreenSize() {
    // Headless, the device facts stand in for the window, as they do for cameras.
    Vector2Int size = Display::IsOpen() ? Display::PixelSize() : Device::ScreenSize();
    return {static_cast<float>(size.x), static_cast<float>(size.y)};
}

}  // namespace

void Canvas::Describe(Schema<Canvas>& schema) {
    schema.Field("RenderMode", &Canvas::m_RenderMode);
    schema.Field("WorldCamera", &Canvas::m_WorldCamera);
    schema.Field("PlaneDistance", &Canvas::m_PlaneDistance);
    schema.Field("ScaleFactor", &Canvas::m_ScaleFactor);
    schema.Field("SortingOrder", &Canvas::m_SortingOrder);
    schema.Field("OverrideSorting", &Canvas::m_OverrideSorting);
    schema.Field("ReferencePixelsPerUnit", &Canvas::m_ReferencePixelsPerUnit);
}

Event<>& Canvas::OnWillRenderCanvases() {
    static Event<> event;
    return event;
}

void Canvas::OnEnable() {
    // Canvases lay out before any camera draws; overlay canvases draw after every camera, in the frame's GUI step.
    // Both passes are added with the first canvas.
    static const bool s_Installed = [] {
        World::Get().AddPhase(FramePhase::BeforeDraw, &Canvas::ForceUpdateCanvases);
        World::Get().AddPhase(FramePhase::Gui, &Graphic::DrawOverlays);
        return true;
    }();
    (void)s_Installed;
    EnabledCanvases().push_back(this);
}

void Canvas::OnDisable() {
    std::erase(EnabledCanvases(), this);
}

void Canvas::SetWorldCamera(Camera* camera) {
    m_WorldCamera = camera;
}

bool Canvas::IsRootCanvas() const {
    Node* parent = GetNode().Parent();
    return !parent || !parent->GetComponentInParent<Canvas>(true);
}

Canvas& Canvas::RootCanvas() {
    Canvas* root = this;
    for (Node* node = GetNode().Parent(); node; node = node->Parent())
        if (Canvas* above = node->GetComponent<Canvas>())
            root = above;
    return *root;
}

Camera* Canvas::EffectiveCamera() {
    Canvas& root = RootCanvas();
    return root.m_RenderMode == CanvasRenderMode::ScreenSpaceOverlay ? nullptr : root.m_WorldCamera.Get();
}

Rect Canvas::PixelRect() {
    if (Camera* camera = EffectiveCamera())
        return camera->PixelRect();
    Vector2 size = ScreenSize();
    return {0, 0, size.x, size.y};
}

Matrix4 Canvas::WorldToScreen() {
    Camera* camera = EffectiveCamera();
    if (!camera)
        return Matrix4(1.0f);  // overlay canvases live in screen pixels
    Rect pixels = camera->PixelRect();
    // Clip space to pixels: x and y from [-1, 1] into the camera's pixel rectangle.
    Matrix4 toPixels(1.0f);
    toPixels[0][0] = pixels.Width * 0.5f;
    toPixels[1][1] = pixels.Height * 0.5f;
    toPixels[3][0] = pixels.X + pixels.Width * 0.5f;
    toPixels[3][1] = pixels.Y + pixels.Height * 0.5f;
    return toPixels * camera->ProjectionMatrix() * camera->ViewMatrix();
}

void Canvas::LayOut() {
    RectTransform* rect = GetNode().GetComponent<RectTransform>();
    if (rect && IsRootCanvas() && m_RenderMode != CanvasRenderMode::WorldSpace) {
        Rect pixels = PixelRect();
        // The root covers the screen in canvas units; its lower left sits at the pixel rectangle's lower left.
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta(Vector2(pixels.Width, pixels.Height) / m_ScaleFactor);
        Node& node = GetNode();
        if (Camera* camera = EffectiveCamera()) {
            // In front of the camera, scaled so that one canvas unit covers ScaleFactor pixels.
            Node& eye = camera->GetNode();
            float halfHeight = camera->Orthographic()
                                   ? camera->OrthographicSize()
                                   : m_PlaneDistance * std::tan(glm::radians(camera->FieldOfView()) * 0.5f);
            float unitsPerPixel = pixels.Height > 0 ? 2.0f * halfHeight / pixels.Height : 1.0f;
            node.SetPosition(eye.Position() + eye.Forward() * m_PlaneDistance);
            node.SetRotation(eye.Rotation());
            node.SetLocalScale(Vector3(unitsPerPixel * m_ScaleFactor));
        } else {
            node.SetPosition({pixels.X + pixels.Width * 0.5f, pixels.Y + pixels.Height * 0.5f, 0});
            node.SetRotation(Quaternion(1, 0, 0, 0));
            node.SetLocalScale(Vector3(m_ScaleFactor));
        }
    }
    // Rectangles parents first, then groups deepest first so that nested rows settle before their parents.
    for (RectTransform* r : GetNode().GetComponentsInChildren<RectTransform>())
        r->Apply();
    auto groups = GetNode().GetComponentsInChildren<LinearLayoutGroup>();
    for (auto it = groups.rbegin(); it != groups.rend(); ++it)
        if ((*it)->IsActiveAndEnabled())
            (*it)->SetLayout();
}

void Canvas::ForceUpdateCanvases() {
    OnWillRenderCanvases()();
    std::vector<Canvas*> canvases = EnabledCanvases();
    for (Canvas* canvas : canvases)
        if (canvas->IsRootCanvas())
            canvas->LayOut();
}

}  // namespace Engine
