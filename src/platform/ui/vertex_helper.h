#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/mesh.h"

namespace Engine {

/// One vertex of a UI graphic, in the graphic's local rectangle coordinates.
struct UIVertex {
    Vector3 Position{0.0f};
    Vector3 Normal{0.0f, 0.0f, -1.0f};
    Vector4 Tangent{1.0f, 0.0f, 0.0f, -1.0f};
    Color32 Color{};
    Vector2 Uv0{0.0f};

    static UIVertex Simple() { return {}; }
};

/// Collects the vertices and triangles of a UI graphic while it is rebuilt, for its mesh modifiers to edit.
class VertexHelper {
public:
    void Clear();
    int CurrentVertexCount() const { return static_cast<int>(m_Vertices.size()); }
    int CurrentIndexCount() const { return static_cast<int>(m_Indices.size()); }

    void AddVertex(const UIVertex& vertex) { m_Vertices.push_back(vertex); }
    void AddVertex(Vector3 position, Color32 color, Vector2 uv);
    void AddTriangle(int a, int b, int c);
    /// Appends vertices three to a triangle.
    void AddUIVertexTriangleStream(const std::vector<UIVertex>& stream);
    /// Replaces everything with the given vertices and indices.
    void AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices);
    /// Writes the triangles out three vertices at a time.
    void GetUIVertexStream(std::vector<UIVertex>& stream) const;
    UIVertex PopulateUIVertex(int index) const { return m_Vertices[static_cast<size_t>(index)]; }
    void SetUIVertex(const UIVertex& vertex, int index) { m_Vertices[static_cast<size_t>(index)] = vertex; }

    const std::vector<UIVertex>& Vertices() const { return m_Vertices; }
    const std::vector<int>& Indices() const { return m_Indices; }
    /// Copies into a mesh, reusing its storage.
    void FillMesh(Mesh& mesh) const;

private:
    std::vector<UIVertex> m_Vertices;
    std::vector<int> m_Indices;
};

}  // namespace Engine
