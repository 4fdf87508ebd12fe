/*
 * Builds the meshes of UI graphics, draws those on overlay canvases and tests screen points
 * against their rectangles. Setters and rectangle changes only mark the vertices dirty; the mesh
 * is rebuilt when a camera or the overlay pass next asks for it. A graphic goes down just one of
 * those two paths, chosen by its root canvas's render mode. Overlay drawing runs from lowest to
 * highest sorting order, the reverse of the order in which the event system ranks hits.
 */
#include "platform/ui/graphic.h"

#include "platform/render/material.h"
#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/render/display.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"
#include "platform/ui/canvas.h"
#include "platform/ui/canvas_group.h"

namespace Engine {

ENGINE_REGISTER(Graphic, "Engine.Graphic");
ENGINE_REGISTER(MaskableGraphic, "Engine.MaskableGraphic");

void Graphic::Describe(Schema<Graphic>& schema) {
    schema.Base<Renderer>();
    schema.Field("Color", &Graphic::m_Color);
    schema.Field("RaycastTarget", &Graphic::m_RaycastTarget);
}

void MaskableGraphic::Describe(Schema<MaskableGraphic>& schema) {
    schema.Base<Graphic>();
    schema.Field("Maskable", &MaskableGraphic::m_Maskable);
}

void Graphic::SetColor(const Color& color) {
    // Setting the same colour again costs no rebuild.
    if (color == m_Color)
        return;
    m_Color = color;
    SetVerticesDirty();
}

RectTransform* Graphic::GetRectTransform() const {
    return GetNode().GetComponent<RectTransform>();
}

void Graphic::OnEnable() {
    Renderer::OnEnable();
    SetVerticesDirty();
    // Vertices are laid out from the rectangle's size, so a resize must rebuild them. The
    // connection is kept for unsubscribing on disable.
    if (RectTransform* rect = GetRectTransform())
        m_DimensionsChanged = rect->OnDimensionsChanged.Subscribe(this, [this] { SetVerticesDirty(); });
}

void Graphic::OnDisable() {
    Renderer::OnDisable();
    if (RectTransform* rect = GetRectTransform())
        rect->OnDimensionsChanged.Unsubscribe(m_DimensionsChanged);
}

const Mesh& Graphic::UpdateMesh() {
    if (!m_Mesh) {
        m_Mesh = std::make_shared<Mesh>();
        m_Mesh->SetDynamic(true);
    }
    // Group alpha is polled on each call, since groups send no notice when they change. The built
    // alpha starts at -1, a value the group setters can't produce.
    float alpha = CanvasGroup::EffectiveAlpha(GetNode());
    if (m_VerticesDirty || alpha != m_BuiltAlpha) {
        // Cleared before populating, so a request made while the mesh is being built survives and
        // causes another rebuild next time.
        m_VerticesDirty = false;
        m_BuiltAlpha = alpha;
        m_Helper.Clear();
        OnPopulateMesh(m_Helper);
        std::vector<IMeshModifier*> modifiers;
        GetNode().GetComponents(modifiers);
        for (IMeshModifier* modifier : modifiers)
            modifier->ModifyMesh(m_Helper);
        // Fading comes after the modifiers, so vertices they add fade as well.
        if (alpha < 1.0f) {
            for (int i = 0; i < m_Helper.CurrentVertexCount(); ++i) {
                UIVertex vertex = m_Helper.PopulateUIVertex(i);
                // Adding 0.5 rounds to nearest: 255 at alpha 0.5 gives 128, where plain truncation
                // would give 127.
                vertex.Color.a = static_cast<uint8_t>(static_cast<float>(vertex.Color.a) * alpha + 0.5f);
                m_Helper.SetUIVertex(vertex, i);
            }
        }
        m_Helper.FillMesh(*m_Mesh);
    }
    return *m_Mesh;
}

bool Graphic::OnOverlay() const {
    Canvas* canvas = GetNode().GetComponentInParent<Canvas>(true);
    // The root's mode decides, whatever a nested canvas has set. A graphic with no canvas above it
    // isn't on the overlay, so cameras draw it.
    return canvas && canvas->RootCanvas().RenderMode() == CanvasRenderMode::ScreenSpaceOverlay;
}

const Mesh* Graphic::DrawnMesh() const {
    if (OnOverlay())
        return nullptr;
    // The interface is const but the mesh is built lazily, hence the cast.
    return &const_cast<Graphic*>(this)->UpdateMesh();
}

void Graphic::DrawOverlays() {
    std::vector<Canvas*> roots;
    for (Canvas* canvas : World::Get().FindComponents<Canvas>())
        if (canvas->IsActiveAndEnabled() && canvas->IsRootCanvas() &&
            canvas->RenderMode() == CanvasRenderMode::ScreenSpaceOverlay)
            roots.push_back(canvas);
    // Lower orders are drawn first and end up underneath. The stable sort keeps canvases of equal
    // order in the order they were found.
    std::stable_sort(roots.begin(), roots.end(),
                     [](Canvas* a, Canvas* b) { return a->SortingOrder() < b->SortingOrder(); });
    if (roots.empty())
        return;
    Vector2Int size = Display::PixelSize();
    // One unit is one pixel with the origin at the bottom left. With an identity view, a node's
    // world position is directly its place on the screen.
    Graphics::LoadProjectionMatrix(
        glm::ortho(0.0f, static_cast<float>(size.x), 0.0f, static_cast<float>(size.y), -1000.0f, 1000.0f));
    Graphics::LoadViewMatrix(Matrix4(1.0f));
    for (Canvas* canvas : roots) {
        for (Graphic* graphic : canvas->GetNode().GetComponentsInChildren<Graphic>()) {
            if (!graphic->IsActiveAndEnabled())
                continue;
            const Mesh& mesh = graphic->UpdateMesh();
            if (mesh.Indices().empty())
                continue;
            Graphics::DrawMeshNow(mesh, graphic->GetNode().LocalToWorld(), graphic->SharedMaterial().get());
        }
    }
}

// With no rectangle the helper stays empty, and the overlay pass skips the resulting mesh.
// Otherwise the corners go bottom left, top left, top right, bottom right, and the two triangles
// share the diagonal between the first and third.
void Graphic::OnPopulateMesh(VertexHelper& vertices) {
    vertices.Clear();
    RectTransform* rect = GetRectTransform();
    if (!rect)
        return;
    Rect r = rect->GetRect();
    Color32 color = Color32::From(m_Color);
    vertices.AddVertex({r.X, r.Y, 0}, color, {0, 0});
    vertices.AddVertex({r.X, r.Y + r.Height, 0}, color, {0, 1});
    vertices.AddVertex({r.X + r.Width, r.Y + r.Height, 0}, color, {1, 1});
    vertices.AddVertex({r.X + r.Width, r.Y, 0}, color, {1, 0});
    vertices.AddTriangle(0, 1, 2);
    vertices.AddTriangle(2, 3, 0);
}

bool Graphic::Raycast(Vector2 screenPoint, const Matrix4& worldToScreen) const {
    RectTransform* rect = GetRectTransform();
    if (!rect || !m_RaycastTarget)
        return false;
    // The rectangle is a plane in world space; test the point against its projected quad as two triangles.
    auto corners = rect->GetWorldCorners();
    Vector2 p[4];
    for (int i = 0; i < 4; ++i) {
        Vector4 clip = worldToScreen * Vector4(corners[static_cast<size_t>(i)], 1.0f);
        // The division undoes perspective for camera-drawn canvases; a zero w is left undivided.
        p[i] = clip.w != 0.0f ? Vector2(clip) / clip.w : Vector2(clip);
    }
    // A point is inside when it isn't on different sides of different edges, so either winding
    // works, as when a canvas is seen from behind. For the triangle (0, 0), (0, 10), (10, 10) and
    // the point (2, 5) the sides are -20, -50 and -30: one sign, so inside. A point on an edge
    // gives zero there and still counts.
    auto inside = [screenPoint](Vector2 a, Vector2 b, Vector2 c) {
        auto side = [](Vector2 u, Vector2 v, Vector2 w) {
            return (v.x - u.x) * (w.y - u.y) - (v.y - u.y) * (w.x - u.x);
        };
        float d1 = side(a, b, screenPoint);
        float d2 = side(b, c, screenPoint);
        float d3 = side(c, a, screenPoint);
        bool negative = d1 < 0 || d2 < 0 || d3 < 0;
        bool positive = d1 > 0 || d2 > 0 || d3 > 0;
        return !(negative && positive);
    };
    return inside(p[0], p[1], p[2]) || inside(p[2], p[3], p[0]);
}

}  // namespace Engine
