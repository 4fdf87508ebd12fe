/*
 * Gathers the vertices, colours and triangle indices of a render in arrays whose memory is reused,
 * then hands the filled part to a mesh. Callers make room, add their shapes and copy the result; a
 * reset lets the next render overwrite the old values.
 */
#include "animation/drawing/line_geometry.h"

namespace KavoDrawing {

namespace {

template <class T>
void Reserve(std::vector<T>& array, int filled, int count) {
    auto needed = static_cast<size_t>(filled + count);
    // Adding the whole count leaves spare room: with 10 slots, 8 filled and 8 wanted, the array
    // grows to 18, not 16.
    if (array.size() < needed)
        array.resize(array.size() + static_cast<size_t>(count));
}

}  // namespace

void LineGeometry::AddColorCapacity(int count) {
    Reserve(Colors, ColorCount, count);
}

void LineGeometry::AddTriangleCapacity(int count) {
    Reserve(Triangles, TriangleCount, count);
}

void LineGeometry::AddVertexCapacity(int count) {
    Reserve(Vertices, VertexCount, count);
}

void LineGeometry::Reset() {
    ColorCount = 0;
    TriangleCount = 0;
    VertexCount = 0;
}

// Checks no bounds, so room for both a vertex and a colour must exist already. Both counts advance
// together, which keeps a colour at its vertex's index.
void LineGeometry::AddVertex(Engine::Vector2 position, const Engine::Color& color) {
    Vertices[static_cast<size_t>(VertexCount++)] = Engine::Vector3(position, 0.0f);
    Colors[static_cast<size_t>(ColorCount++)] = Engine::Color32::From(color);
}

void LineGeometry::AddTriangle(int first, int a, int b, int c) {
    for (int index : {a, b, c})
        Triangles[static_cast<size_t>(TriangleCount++)] = static_cast<uint32_t>(first + index);
}

void LineGeometry::CopyToMesh(Engine::Mesh& mesh) const {
    mesh.Clear();
    // Slots past the count may hold values of earlier renders, so they are cut off here.
    mesh.SetVertices({Vertices.begin(), Vertices.begin() + VertexCount});
    mesh.SetIndices({Triangles.begin(), Triangles.begin() + TriangleCount});
    mesh.SetColors({Colors.begin(), Colors.begin() + ColorCount});
    mesh.RecalculateBounds();
}

}  // namespace KavoDrawing
