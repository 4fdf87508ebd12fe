#include "platform/render/camera.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "platform/device/device.h"
#include "platform/math/math.h"
#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/render/render_texture.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::CameraClearFlags, {{"Color", Engine::CameraClearFlags::Color},
                                       {"DepthOnly", Engine::CameraClearFlags::DepthOnly},
                                       {"Nothing", Engine::CameraClearFlags::Nothing}});

namespace Engine {

ENGINE_REGISTER(Camera, "Engine.Camera");

namespace {

// Without a window, cameras still cull and convert points as if drawing to the design size.
// The clip planes are pushed out by this share of the view's depth, so that a quad lying exactly on either plane is
// drawn rather than lost to rounding.
constexpr float CLIP_SLACK = 1e-5f;

std::vector<Camera*>& EnabledCameras() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

void Camera::Describe(Schema<Camera>& schema) {
    schema.Base<Component>();
    schema.Field("Orthographic", &Camera::m_Orthographic);
    schema.Field("OrthographicSize", &Camera::m_OrthographicSize);
    schema.Field("FieldOfView", &Camera::m_FieldOfView);
    schema.Field("NearClip", &Camera::m_Near);
    schema.Field("FarClip", &Camera::m_Far);
    schema.Field("Depth", &Camera::m_Depth);
    schema.Field("CullingMask", &Camera::m_CullingMask);
    schema.Field("ClearFlags", &Camera::m_ClearFlags);
    schema.Field("BackgroundColor", &Camera::m_Background);
    schema.Field("ViewportRect", &Camera::m_Viewport);
    schema.Field("TargetTexture", &Camera::m_Target);
}

Camera* Camera::Main() {
    for (Camera* camera : EnabledCameras())
        if (camera->GetNode().CompareTag("MainCamera"))
            return camera;
    return nullptr;
}

const std::vector<Camera*>& Camera::AllCameras() {
    return EnabledCameras();
}

Event<Camera&>& Camera::OnAfterRender() {
    static Event<Camera&> event;
    return event;
}

void Camera::OnEnable() {
    EnabledCameras().push_back(this);
    Graphics::Install();
}

void Camera::OnDisable() {
    std::erase(EnabledCameras(), this);
}

Vector2Int Camera::TargetSize() const {
    if (m_Target)
        return {m_Target->Width(), m_Target->Height()};
    // Headless, the screen is whatever the device facts say, so that a test can stand in for any device.
    return Display::IsOpen() ? Display::PixelSize() : Device::ScreenSize();
}

Rect Camera::PixelRect() const {
    Vector2 size = TargetSize();
    Vector2 lo = glm::clamp(m_Viewport.Min(), Vector2(0.0f), Vector2(1.0f)) * size;
    Vector2 hi = glm::clamp(m_Viewport.Max(), Vector2(0.0f), Vector2(1.0f)) * size;
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

float Camera::Aspect() const {
    if (m_AspectOverride > 0)
        return m_AspectOverride;
    Rect pixels = PixelRect();
    return pixels.Height > 0 ? pixels.Width / pixels.Height : 1.0f;
}

Matrix4 Camera::ViewMatrix() const {
    // Scale never reaches the view: only where the camera is and where it looks.
    const Node& node = GetNode();
    Matrix4 pose = glm::translate(Matrix4(1.0f), node.Position()) * glm::mat4_cast(node.Rotation());
    return glm::inverse(pose);
}

Matrix4 Camera::ProjectionMatrix() const {
    float slack = std::max(std::abs(m_Far - m_Near), 1.0f) * CLIP_SLACK;
    float nearPlane = m_Near - slack;
    float farPlane = m_Far + slack;
    Matrix4 projection;
    if (m_Orthographic) {
        Vector2 half = HalfExtentsAt(0);
        projection = glm::ortho(-half.x, half.x, -half.y, half.y, nearPlane, farPlane);
    } else {
        projection = glm::perspective(glm::radians(m_FieldOfView), Aspect(), std::max(nearPlane, 1e-4f), farPlane);
    }
    // The view looks along +z, the projection expects -z.
    return projection * glm::scale(Matrix4(1.0f), Vector3(1, 1, -1));
}

Vector2 Camera::HalfExtentsAt(float distance) const {
    float halfHeight = m_Orthographic ? m_OrthographicSize : distance * std::tan(glm::radians(m_FieldOfView) * 0.5f);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToViewportPoint(const Vector3& world) const {
    Vector3 view = Vector3(ViewMatrix() * Vector4(world, 1.0f));
    Vector2 half = HalfExtentsAt(view.z);
    Vector2 ndc{half.x != 0 ? view.x / half.x : 0.0f, half.y != 0 ? view.y / half.y : 0.0f};
    Vector2 viewport = ndc * 0.5f + 0.5f;
    return {viewport.x, viewport.y, view.z};
}

Vector3 Camera::ViewportToWorldPoint(const Vector3& viewport) const {
    Vector2 half = HalfExtentsAt(viewport.z);
    Vector2 ndc = Vector2(viewport) * 2.0f - 1.0f;
    Vector3 view{ndc.x * half.x, ndc.y * half.y, viewport.z};
    return Vector3(glm::inverse(ViewMatrix()) * Vector4(view, 1.0f));
}

Vector3 Camera::WorldToScreenPoint(const Vector3& world) const {
    Vector3 viewport = WorldToViewportPoint(world);
    Rect pixels = PixelRect();
    return {pixels.X + viewport.x * pixels.Width, pixels.Y + viewport.y * pixels.Height, viewport.z};
}

Vector3 Camera::ScreenToWorldPoint(const Vector3& screen) const {
    Rect pixels = PixelRect();
    Vector2 viewport{pixels.Width > 0 ? (screen.x - pixels.X) / pixels.Width : 0.0f,
                     pixels.Height > 0 ? (screen.y - pixels.Y) / pixels.Height : 0.0f};
    return ViewportToWorldPoint({viewport, screen.z});
}

Ray Camera::ScreenPointToRay(const Vector2& screen) const {
    Vector3 nearPoint = ScreenToWorldPoint({screen, m_Near});
    Vector3 farPoint = ScreenToWorldPoint({screen, m_Far});
    return {nearPoint, glm::normalize(farPoint - nearPoint)};
}

bool Camera::Sees(const Bounds& bounds) const {
    return ClipSees(ProjectionMatrix() * ViewMatrix(), bounds);
}

bool Camera::ClipSees(const Matrix4& clip, const Bounds& bounds) {
    Vector3 lo = bounds.Min();
    Vector3 hi = bounds.Max();
    // Outside only when all eight corners lie beyond one plane of the clip volume.
    int outside[6] = {};
    for (int corner = 0; corner < 8; ++corner) {
        Vector3 p{corner & 1 ? hi.x : lo.x, corner & 2 ? hi.y : lo.y, corner & 4 ? hi.z : lo.z};
        Vector4 c = Math::MultiplyPoint(clip, p);
        for (int axis = 0; axis < 3; ++axis) {
            outside[axis * 2] += c[axis] < -c.w;
            outside[axis * 2 + 1] += c[axis] > c.w;
        }
    }
    return std::none_of(std::begin(outside), std::end(outside), [](int n) { return n == 8; });
}

void Camera::Render() {
    // Asked for by name, a picture is wanted even in frames whose drawing is skipped (a headless run that only
    // steps the logic), since what is drawn here is read back and used.
    bool rasterizing = Graphics::IsRasterizing();
    Graphics::SetRasterizing(true);
    Graphics::RenderCamera(*this);
    Graphics::SetRasterizing(rasterizing);
}

}  // namespace Engine
