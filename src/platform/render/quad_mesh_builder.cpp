/*
 * Appends each quad to parallel vertex, colour and texture coordinate lists and adds its triangles
 * to an index list, then hands all four lists to a mesh.
 */
#include "platform/render/quad_mesh_builder.h"

namespace Engine {

void QuadMeshBuilder::Clear() {
    m_Vertices.clear();
    m_Colors.clear();
    m_Uvs.clear();
    m_Indices.clear();
}

void QuadMeshBuilder::Add(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Color32 tint) {
    // Taken before the corners go in: for the second quad base is 4, giving (4, 5, 6) and (4, 6,
    // 7).
    auto base = static_cast<uint32_t>(m_Vertices.size());
    m_Vertices.insert(m_Vertices.end(), corners.begin(), corners.end());
    m_Uvs.insert(m_Uvs.end(), uvs.begin(), uvs.end());
    m_Colors.insert(m_Colors.end(), 4, tint);
    const uint32_t triangles[] = {base, base + 1, base + 2, base, base + 2, base + 3};
    m_Indices.insert(m_Indices.end(), std::begin(triangles), std::end(triangles));
}

void QuadMeshBuilder::WriteTo(Mesh& mesh) const {
    mesh.Clear();
    mesh.AssignVertices(m_Vertices);
    mesh.AssignColors(m_Colors);
    mesh.AssignUvs(m_Uvs);
    mesh.AssignIndices(m_Indices);
}

}  // namespace Engine
