#pragma once

#include <memory>

#include "platform/math/types.h"
#include "platform/render/renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/ui/vertex_helper.h"

namespace Engine {

class Material;
class Mesh;
class RectTransform;
template <class T>
class Schema;

/// Edits a graphic's vertices after the graphic has filled them (outlines, shadows). Components on the
/// graphic's node that implement it run in component order.
class IMeshModifier {
public:
    virtual ~IMeshModifier() = default;
    virtual void ModifyMesh(VertexHelper& vertices) = 0;
};

/// Reports the sizes a layout group should give an element.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float MinWidth() const { return 0; }
    virtual float PreferredWidth() const { return 0; }
    virtual float FlexibleWidth() const { return -1; }
    virtual float MinHeight() const { return 0; }
    virtual float PreferredHeight() const { return 0; }
    virtual float FlexibleHeight() const { return -1; }
    virtual int LayoutPriority() const { return 0; }
};

/// Base of everything a UI canvas draws: it builds its vertices when asked, in its rectangle's coordinates.
/// Cameras draw it like any renderer on camera-space and world-space canvases; the overlay pass draws it on
/// screen-space overlay canvases, after every camera.
class Graphic : public Renderer {
public:
    static void Describe(Schema<Graphic>& schema);

    const Color& GetColor() const { return m_Color; }
    void SetColor(const Color& color);
    bool RaycastTarget() const { return m_RaycastTarget; }
    void SetRaycastTarget(bool target) { m_RaycastTarget = target; }

    RectTransform* GetRectTransform() const;

    /// Asks for the vertices to be rebuilt before the next draw.
    void SetVerticesDirty() { m_VerticesDirty = true; }
    bool VerticesDirty() const { return m_VerticesDirty; }
    /// Rebuilds now when dirty, or when the canvas groups above changed its alpha: populate, then every mesh
    /// modifier. Returns the mesh to draw.
    const Mesh& UpdateMesh();
    /// What cameras draw: nothing on an overlay canvas, which the overlay pass draws instead.
    const Mesh* DrawnMesh() const override;
    /// Whether this graphic sits on a screen-space overlay canvas.
    bool OnOverlay() const;
    /// Draws every overlay canvas, in sorting order and hierarchy order. Runs once a frame after the cameras.
    static void DrawOverlays();
    /// True when a screen point (pixels) falls in this graphic's rectangle, given the matrix that takes world
    /// points to screen pixels.
    virtual bool Raycast(Vector2 screenPoint, const Matrix4& worldToScreen) const;

protected:
    /// Fills the vertex helper; the default is the rectangle in the graphic's colour.
    virtual void OnPopulateMesh(VertexHelper& vertices);
    void OnEnable() override;
    void OnDisable() override;

    Color m_Color{1.0f};
    bool m_RaycastTarget = true;

private:
    bool m_VerticesDirty = true;
    float m_BuiltAlpha = -1;
    std::shared_ptr<Mesh> m_Mesh;
    VertexHelper m_Helper;
    Connection m_DimensionsChanged;
};

/// A graphic that masks can clip.
class MaskableGraphic : public Graphic {
public:
    static void Describe(Schema<MaskableGraphic>& schema);
    bool Maskable() const { return m_Maskable; }
    void SetMaskable(bool maskable) { m_Maskable = maskable; }

private:
    bool m_Maskable = true;
};

}  // namespace Engine
