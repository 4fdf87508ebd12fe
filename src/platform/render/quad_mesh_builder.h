#pragma once

#include <array>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/mesh.h"

namespace Engine {

/// Gathers quads, four corners and two triangles each, and writes them into a mesh. Builder and mesh both keep
/// their storage from one build to the next, so a mesh rebuilt every frame (particles, changing text) allocates
/// nothing once it has reached its size.
class QuadMeshBuilder {
public:
    void Clear();
    /// Corners in order round the quad; its triangles are (0, 1, 2) and (0, 2, 3).
    void Add(const std::array<Vector3, 4>& corners, const std::array<Vector2, 4>& uvs, Color32 tint);
    size_t QuadCount() const { return m_Vertices.size() / 4; }
    /// Replaces everything the mesh held with the quads.
    void WriteTo(Mesh& mesh) const;

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Color32> m_Colors;
    std::vector<Vector2> m_Uvs;
    std::vector<uint32_t> m_Indices;
};

}  // namespace Engine
