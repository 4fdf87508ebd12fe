/*
 * Appends a disc to the geometry as separate slices, each a solid triangle at the centre plus a
 * band of width Overdraw that fades from the point's colour to transparent.
 */
#include "animation/drawing/line_cap.h"

#include <cmath>

#include "animation/drawing/line_geometry.h"

namespace KavoDrawing {

/// The disc's slices are a 29th of a turn each: thirty of them cover the first one twice.
constexpr float SLICE_DEGREES = 360.0f / 29.0f;

void LineCap::Reset(float overdraw) {
    Overdraw = overdraw;
    Point = LinePoint{};
}

void LineCap::Apply(LineGeometry& geometry) const {
    // Five vertices and three triangles per slice make 150 vertices and 270 indices; the constants
    // must follow if the loop changes.
    geometry.AddColorCapacity(VERTEX_COUNT);
    geometry.AddTriangleCapacity(INDEX_COUNT);
    geometry.AddVertexCapacity(VERTEX_COUNT);
    Engine::Vector2 p = Point.Position;
    float w = Point.Weight;
    Engine::Color clear = Point.Transparent();
    for (int k = 0; k < SLICES; ++k) {
        float a1 = glm::radians(static_cast<float>(k - 1) * SLICE_DEGREES);
        float a2 = glm::radians(static_cast<float>(k) * SLICE_DEGREES);
        Engine::Vector2 d1(std::cos(a1), std::sin(a1)), d2(std::cos(a2), std::sin(a2));
        // Taken before the slice's vertices are added, because the triangles below count their
        // corners from it.
        int first = geometry.VertexCount;
        geometry.AddVertex(p, Point.Color);
        geometry.AddVertex(p + d1 * w, Point.Color);
        geometry.AddVertex(p + d2 * w, Point.Color);
        geometry.AddVertex(p + d1 * (w + Overdraw), clear);
        geometry.AddVertex(p + d2 * (w + Overdraw), clear);
        geometry.AddTriangle(first, 0, 1, 2);
        geometry.AddTriangle(first, 3, 4, 1);
        geometry.AddTriangle(first, 1, 4, 2);
    }
}

}  // namespace KavoDrawing
