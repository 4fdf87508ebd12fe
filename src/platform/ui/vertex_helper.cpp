/*
 * Keeps a vertex list and an index list that point into each other by position, converts them to
 * and from plain triangle streams, and copies the result into a mesh.
 */
#include "platform/ui/vertex_helper.h"

namespace Engine {

void VertexHelper::Clear() {
    m_Vertices.clear();
    m_Indices.clear();
}

void VertexHelper::AddVertex(Vector3 position, Color32 color, Vector2 uv) {
    UIVertex vertex;
    vertex.Position = position;
    vertex.Color = color;
    vertex.Uv0 = uv;
    m_Vertices.push_back(vertex);
}

// Indices are not checked against the vertex count; GetUIVertexStream relies on them being in
// range.
void VertexHelper::AddTriangle(int a, int b, int c) {
    m_Indices.push_back(a);
    m_Indices.push_back(b);
    m_Indices.push_back(c);
}

void VertexHelper::AddUIVertexTriangleStream(const std::vector<UIVertex>& stream) {
    int start = CurrentVertexCount();
    // Leftover vertices that make no full triangle are dropped: 7 vertices give two triangles.
    // Adding 2 to i, rather than subtracting from the size, keeps an empty stream from wrapping
    // around.
    for (size_t i = 0; i + 2 < stream.size(); i += 3) {
        for (size_t k = 0; k < 3; ++k)
            m_Vertices.push_back(stream[i + k]);
        int base = start + static_cast<int>(i);
        AddTriangle(base, base + 1, base + 2);
    }
}

void VertexHelper::AddUIVertexStream(const std::vector<UIVertex>& vertices, const std::vector<int>& indices) {
    m_Vertices = vertices;
    m_Indices = indices;
}

// Shared vertices are duplicated, so a quad of 4 vertices and 6 indices comes out as 6 vertices.
void VertexHelper::GetUIVertexStream(std::vector<UIVertex>& stream) const {
    stream.clear();
    for (int index : m_Indices)
        stream.push_back(m_Vertices[static_cast<size_t>(index)]);
}

// Normals and tangents are not passed to the mesh.
void VertexHelper::FillMesh(Mesh& mesh) const {
    std::vector<Vector3> positions;
    std::vector<Color32> colors;
    std::vector<Vector2> uvs;
    positions.reserve(m_Vertices.size());
    colors.reserve(m_Vertices.size());
    uvs.reserve(m_Vertices.size());
    for (const UIVertex& vertex : m_Vertices) {
        positions.push_back(vertex.Position);
        colors.push_back(vertex.Color);
        uvs.push_back(vertex.Uv0);
    }
    std::vector<uint32_t> indices(m_Indices.begin(), m_Indices.end());
    mesh.Clear();
    mesh.SetVertices(std::move(positions));
    mesh.SetColors(std::move(colors));
    mesh.SetUvs(std::move(uvs));
    mesh.SetIndices(std::move(indices));
}

}  // namespace Engine
