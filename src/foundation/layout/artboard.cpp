/*
 * Sets up an orthographic camera to show a board of a given design size. The node marks the
 * board's top left corner, and CalculateBounds derives the centre and the extents from it, the
 * camera's size and an aspect. Apply finds or makes the camera, writes the fields to it, centres
 * it on the board and can put the node's tree on one layer.
 */
#include "foundation/layout/artboard.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/device/device.h"
#include "platform/scene/node.h"

namespace KavoLayout {

ENGINE_REGISTER(Artboard, "KavoLayout.Artboard");

constexpr float CAMERA_DISTANCE = -10.0f;  // world z of a made camera
constexpr float CAMERA_NEAR = 1.0f;        // world units
constexpr int LAYER_BITS = 31;

void Artboard::Describe(Engine::Schema<Artboard>& schema) {
    schema.Base<LayoutComponent>();
    schema.Field("BackgroundColor", &Artboard::BackgroundColor);
    schema.Field("BackgroundOpaque", &Artboard::BackgroundOpaque);
    schema.Field("CameraDepth", &Artboard::CameraDepth);
    schema.Field("Layer", &Artboard::Layer);
    schema.Field("LockToLayer", &Artboard::LockToLayer);
    schema.Field("Size", &Artboard::Size);
}

void Artboard::Reset() {
    LayoutComponent::Reset();
    BackgroundColor = Engine::Color(1.0f);
    BackgroundOpaque = true;
    CameraDepth = -1;
    Layer = 0;
    LockToLayer = true;
    Size = {1136.0f, 640.0f};
}

Engine::Camera& Artboard::GetCamera() {
    if (!m_Camera)
        m_Camera = GetNode().GetComponentInChildren<Engine::Camera>();
    if (!m_Camera) {
        Engine::Node& node = Engine::Node::Create("Camera");
        node.SetLocalPosition({0.0f, 0.0f, CAMERA_DISTANCE});
        node.SetParent(&GetNode(), true);
        Engine::Camera& camera = node.AddComponent<Engine::Camera>();
        camera.SetNearClip(CAMERA_NEAR);
        m_Camera = &camera;
    }
    return *m_Camera;
}

Engine::Bounds Artboard::CalculateBounds(bool useCameraAspect) {
    Engine::Camera& camera = GetCamera();
    float o = camera.OrthographicSize();
    // The centre lies half the design width to the right of the node and half the height below it.
    // With o at 320 and Size 1136 by 640 that is (568, -320) from the node.
    Engine::Vector3 center = GetNode().Position() + Engine::Vector3(o * Size.x / Size.y, -o, 0.0f);
    float aspect = camera.Aspect();
    if (!useCameraAspect) {
        aspect = Size.x / Size.y;
    } else if (Engine::Device::AutorotateToLandscapeLeft() || Engine::Device::AutorotateToLandscapeRight()) {
        // Turns an upright aspect into a wide one: 0.5 becomes 2. Landscape is tested first, so it
        // wins when both orientations are allowed.
        aspect = std::max(aspect, 1.0f / aspect);
    } else if (Engine::Device::AutorotateToPortrait() || Engine::Device::AutorotateToPortraitUpsideDown()) {
        aspect = std::min(aspect, 1.0f / aspect);
    } else {
        Engine::Log::Write(Engine::LogType::Warning, this, "{0}",
                           {"Invalid auto rotation setting, camera aspect may not be correct."});
    }
    return {center, Engine::Vector3(o * aspect, o, 0.0f)};
}

namespace {
void PutOnLayer(Engine::Node& node, int layer) {
    node.SetLayer(layer);
    // An inactive child keeps its layer, and so does everything below it.
    for (size_t i = 0; i < node.ChildCount(); ++i)
        if (Engine::Node& child = node.Child(i); child.ActiveSelf())
            PutOnLayer(child, layer);
}
}  // namespace

void Artboard::Apply() {
    Engine::Camera& camera = GetCamera();
    camera.SetBackgroundColor(BackgroundColor);
    camera.SetClearFlags(BackgroundOpaque ? Engine::CameraClearFlags::Color : Engine::CameraClearFlags::DepthOnly);
    camera.SetDepth(static_cast<float>(CameraDepth));
    camera.SetOrthographic(true);
    // Half the height, as the size runs from the centre to the top edge. It must be set before
    // CalculateBounds, which reads it back.
    camera.SetOrthographicSize(Size.y * 0.5f);
    Engine::Vector3 center = CalculateBounds(true).Center;
    Engine::Node& cameraNode = camera.GetNode();
    cameraNode.SetPosition({center.x, center.y, cameraNode.Position().z});
    if (LockToLayer) {
        // One bit for one layer: 5 gives 32. Masking the number keeps the shift under 32, beyond
        // which it would be undefined.
        camera.SetCullingMask(1u << (Layer & LAYER_BITS));
        PutOnLayer(GetNode(), Layer);
    }
}

}  // namespace KavoLayout
