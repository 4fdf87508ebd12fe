#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/render/mesh.h"

namespace Engine {
class Mesh;
}

namespace KavoPlayset::Utils::Mesh {

/// A growable mesh buffer: built up by code, then made into a mesh. Colours, normals and UVs may be absent.
class MeshData {
public:
    /// Room for that many vertices and three times as many indices; the optional lists exist when the source's do.
    MeshData(int initialCapacity, const MeshData* source);
    /// A copy of the mesh; its colours, normals and UVs only when there is exactly one for every vertex.
    explicit MeshData(const Engine::Mesh& mesh);

    std::shared_ptr<Engine::Mesh> CreateMesh(const std::string& name) const;

    std::vector<Engine::Vector3> Vertices;
    std::vector<int> Triangles;
    std::optional<std::vector<Engine::Color32>> Colors;
    std::optional<std::vector<Engine::Vector3>> Normals;
    std::optional<std::vector<Engine::Vector2>> UV0;
};

}  // namespace KavoPlayset::Utils::Mesh
