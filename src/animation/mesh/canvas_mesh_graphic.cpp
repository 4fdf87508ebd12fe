/*
 * Draws a mesh on a canvas by copying its vertices and triangles into the UI's vertex buffer,
 * scaled and centred on the rectangle. Setters only mark the vertices dirty when a value really
 * changes; the geometry itself is built when the canvas asks for it.
 */
#include "animation/mesh/canvas_mesh_graphic.h"

#include "platform/render/mesh.h"
#include "platform/scene/schema.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/vertex_helper.h"

namespace KavoMesh {

ENGINE_REGISTER(CanvasMeshGraphic, "KavoMesh.CanvasMeshGraphic");

void CanvasMeshGraphic::Describe(Engine::Schema<CanvasMeshGraphic>& schema) {
    schema.Base<Engine::MaskableGraphic>();
    schema.Field("m_Mesh", &CanvasMeshGraphic::m_Mesh);
    schema.Field("PixelsPerUnit", &CanvasMeshGraphic::m_PixelsPerUnit);
    schema.Field("VertexColor", &CanvasMeshGraphic::m_VertexColor);
}

void CanvasMeshGraphic::SetMesh(std::shared_ptr<Engine::Mesh> mesh) {
    // Compares the pointer, not the content: setting the same mesh again after editing its
    // vertices does not mark the graphic dirty.
    if (mesh == m_Mesh)
        return;
    m_Mesh = std::move(mesh);
    SetVerticesDirty();
}

void CanvasMeshGraphic::SetPixelsPerUnit(float pixels) {
    if (pixels == m_PixelsPerUnit)
        return;
    m_PixelsPerUnit = pixels;
    SetVerticesDirty();
}

void CanvasMeshGraphic::SetVertexColor(bool use) {
    if (use == m_VertexColor)
        return;
    m_VertexColor = use;
    SetVerticesDirty();
}

void CanvasMeshGraphic::OnPopulateMesh(Engine::VertexHelper& vertices) {
    // Cleared before the early return, so a graphic without a mesh ends up empty. It also makes
    // the vertices below start at 0, which lets the mesh's indices be used unchanged.
    vertices.Clear();
    Engine::RectTransform* rect = GetRectTransform();
    if (!m_Mesh || !rect)
        return;
    Engine::Rect area = rect->GetRect();
    Engine::Vector3 centre(area.X + area.Width / 2, area.Y + area.Height / 2, 0.0f);
    const auto& positions = m_Mesh->Vertices();
    const auto& colors = m_Mesh->Colors();
    Engine::Color tint = m_Color;
    for (size_t i = 0; i < positions.size(); ++i) {
        Engine::Color color = tint;
        // A mesh may have fewer colours than vertices; the remaining vertices take the plain tint.
        if (m_VertexColor && i < colors.size())
            color = color * colors[i].ToColor();
        // Depth is dropped. With the centre at (50, 20) and 100 pixels per unit, the mesh point
        // (2, 1) lands on (250, 120).
        Engine::Vector3 position = centre + Engine::Vector3(Engine::Vector2(positions[i]) * m_PixelsPerUnit, 0.0f);
        vertices.AddVertex(position, Engine::Color32::From(color), Engine::Vector2(0.0f));
    }
    const auto& indices = m_Mesh->Indices();
    // Writing the test as i + 2 avoids an unsigned wrap on an empty list, and leaves out one or
    // two leftover indices at the end.
    for (size_t i = 0; i + 2 < indices.size(); i += 3)
        vertices.AddTriangle(static_cast<int>(indices[i]), static_cast<int>(indices[i + 1]),
                             static_cast<int>(indices[i + 2]));
}

}  // namespace KavoMesh
