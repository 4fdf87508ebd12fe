#pragma once

#include <vector>

#include "platform/math/types.h"
#include "platform/render/mesh.h"

namespace KavoDrawing {

/// The triangles of one render: arrays kept as capacity across renders, with counts of what is filled.
class LineGeometry final {
public:
    std::vector<Engine::Color32> Colors;
    int ColorCount = 0;
    std::vector<uint32_t> Triangles;
    int TriangleCount = 0;
    std::vector<Engine::Vector3> Vertices;
    int VertexCount = 0;

    /// Grows an array only when fewer than the count asked for lie free past what is filled.
    void AddColorCapacity(int count);
    void AddTriangleCapacity(int count);
    void AddVertexCapacity(int count);
    /// Empties the counts; the arrays stay.
    void Reset();
    /// The mesh holds exactly what is filled.
    void CopyToMesh(Engine::Mesh& mesh) const;

    void AddVertex(Engine::Vector2 position, const Engine::Color& color);
    /// Three indices relative to a first vertex.
    void AddTriangle(int first, int a, int b, int c);
};

}  // namespace KavoDrawing
