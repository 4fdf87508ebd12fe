#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"

namespace Engine {

template <class T>
class Schema;
class RenderTexture;

/// A half line from Origin along Direction (unit length).
struct Ray {
    Vector3 Origin{0.0f};
    Vector3 Direction{0.0f, 0.0f, 1.0f};
    Vector3 GetPoint(float distance) const { return Origin + Direction * distance; }
};

enum class CameraClearFlags { Color, DepthOnly, Nothing };

class Camera;

/// Implemented by components that want a call after the camera on their own node has drawn.
class CameraPostRenderListener {
public:
    virtual ~CameraPostRenderListener() = default;
    virtual void OnPostRender(Camera& camera) = 0;
};

/// A point of view that draws the renderers on its layers into the window or a render texture. It looks along
/// its node's +z, so smaller z is nearer; both clip planes are inside the view. Cameras draw by ascending depth.
class Camera final : public Component {
public:
    static void Describe(Schema<Camera>& schema);

    /// The first enabled camera whose node is tagged "MainCamera", or nullptr.
    static Camera* Main();
    /// Enabled cameras on active nodes, in the order they were enabled.
    static const std::vector<Camera*>& AllCameras();
    /// Raised after each camera draws, for everyone.
    static Event<Camera&>& OnAfterRender();

    bool Orthographic() const { return m_Orthographic; }
    void SetOrthographic(bool orthographic) { m_Orthographic = orthographic; }
    /// Half the view's height in world units, for orthographic cameras.
    float OrthographicSize() const { return m_OrthographicSize; }
    void SetOrthographicSize(float size) { m_OrthographicSize = size; }
    /// Vertical field of view in degrees, for perspective cameras.
    float FieldOfView() const { return m_FieldOfView; }
    void SetFieldOfView(float degrees) { m_FieldOfView = degrees; }
    float NearClip() const { return m_Near; }
    void SetNearClip(float distance) { m_Near = distance; }
    float FarClip() const { return m_Far; }
    void SetFarClip(float distance) { m_Far = distance; }
    float Depth() const { return m_Depth; }
    void SetDepth(float depth) { m_Depth = depth; }
    /// One bit for each of the 32 node layers.
    uint32_t CullingMask() const { return m_CullingMask; }
    void SetCullingMask(uint32_t mask) { m_CullingMask = mask; }
    /// Whether the culling mask takes in objects on a layer.
    bool DrawsLayer(int layer) const { return m_CullingMask & (1u << (static_cast<uint32_t>(layer) & 31u)); }
    CameraClearFlags ClearFlags() const { return m_ClearFlags; }
    void SetClearFlags(CameraClearFlags flags) { m_ClearFlags = flags; }
    const Color& BackgroundColor() const { return m_Background; }
    void SetBackgroundColor(const Color& color) { m_Background = color; }
    /// The part of the target drawn into, from (0, 0) bottom left to (1, 1).
    const Rect& ViewportRect() const { return m_Viewport; }
    void SetViewportRect(const Rect& rect) { m_Viewport = rect; }
    const std::shared_ptr<RenderTexture>& TargetTexture() const { return m_Target; }
    void SetTargetTexture(std::shared_ptr<RenderTexture> target) { m_Target = std::move(target); }

    /// Width over height of the pixel rectangle, unless set by hand.
    float Aspect() const;
    void SetAspect(float aspect) { m_AspectOverride = aspect; }
    void ResetAspect() { m_AspectOverride = 0; }
    /// The target's size in pixels: the texture's, else the window's.
    Vector2Int TargetSize() const;
    /// The viewport in target pixels.
    Rect PixelRect() const;

    Matrix4 ViewMatrix() const;
    Matrix4 ProjectionMatrix() const;

    /// Screen points are pixels from the target's bottom left; their z is the distance along the view.
    Vector3 WorldToScreenPoint(const Vector3& world) const;
    Vector3 ScreenToWorldPoint(const Vector3& screen) const;
    Vector3 WorldToViewportPoint(const Vector3& world) const;
    Vector3 ViewportToWorldPoint(const Vector3& viewport) const;
    Ray ScreenPointToRay(const Vector2& screen) const;
    /// Whether a world box lies at least partly inside the view.
    bool Sees(const Bounds& bounds) const;
    /// The same test against a view's projection times view matrix, worked out once for many boxes.
    static bool ClipSees(const Matrix4& clip, const Bounds& bounds);

    /// Draws now, also when disabled and in frames that draw nothing else.
    void Render();

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Half width and height of the view at a distance along it, in world units.
    Vector2 HalfExtentsAt(float distance) const;

    bool m_Orthographic = true;
    float m_OrthographicSize = 5.0f;  // world units
    float m_FieldOfView = 60.0f;      // degrees
    float m_Near = 0.3f;              // world units
    float m_Far = 1000.0f;            // world units
    float m_Depth = 0.0f;
    uint32_t m_CullingMask = ~0u;
    CameraClearFlags m_ClearFlags = CameraClearFlags::Color;
    Color m_Background{0.19f, 0.3f, 0.47f, 1.0f};
    Rect m_Viewport{0, 0, 1, 1};
    float m_AspectOverride = 0;
    std::shared_ptr<RenderTexture> m_Target;
};

}  // namespace Engine
