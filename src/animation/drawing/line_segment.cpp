/*
 * Turns a pair of stroke points into a solid quad with a fading band along both sides. A reset
 * clears the memory of the previous segment, each update carries the joint over from the segment
 * before, and applying appends the result to the shared geometry.
 */
#include "animation/drawing/line_segment.h"

#include "animation/drawing/line_geometry.h"

namespace KavoDrawing {

void LineSegment::Reset(float overdraw) {
    NormalA = NormalB = Engine::Vector2(0.0f);
    Overdraw = overdraw;
    PointA = PointB = LinePoint{};
}

Engine::Vector2 LineSegment::Normal(Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 normal(a.y - b.y, b.x - a.x);
    float length = glm::length(normal);
    return length > TINY_LENGTH ? normal / length : Engine::Vector2(0.0f);
}

void LineSegment::Update(const LinePoint& a, const LinePoint& b) {
    // Two default points mean nothing was drawn since the reset, so there is no earlier direction
    // to join and the start takes the segment's own normal.
    bool fresh = PointA == LinePoint{} && PointB == LinePoint{};
    // Must be read before the points are overwritten below. After (0, 0) to (1, 0), a segment from
    // (1, 0) to (1, 1) starts with normal (0, 1) and ends with (-1, 0).
    Engine::Vector2 previous = Normal(PointA.Position, PointB.Position);
    Engine::Vector2 next = Normal(a.Position, b.Position);
    NormalA = fresh ? next : previous;
    NormalB = next;
    PointA = a;
    PointB = b;
}

void LineSegment::Apply(LineGeometry& geometry) const {
    geometry.AddColorCapacity(VERTEX_COUNT);
    geometry.AddTriangleCapacity(INDEX_COUNT);
    geometry.AddVertexCapacity(VERTEX_COUNT);
    Engine::Vector2 a = PointA.Position, b = PointB.Position;
    float wa = PointA.Weight, wb = PointB.Weight;
    // Taken before any vertex is added, so the triangles' relative indices 0 to 7 land on this
    // segment's own vertices.
    int first = geometry.VertexCount;
    geometry.AddVertex(a + NormalA * wa, PointA.Color);
    geometry.AddVertex(a - NormalA * wa, PointA.Color);
    geometry.AddVertex(b + NormalB * wb, PointB.Color);
    geometry.AddVertex(b - NormalB * wb, PointB.Color);
    // The outer vertices have alpha 0, so the colour fades across the band: with weight 0.1 and
    // overdraw 0.01 it is solid up to 0.1 from the centre line and gone at 0.11.
    geometry.AddVertex(a + NormalA * (wa + Overdraw), PointA.Transparent());
    geometry.AddVertex(b + NormalB * (wb + Overdraw), PointB.Transparent());
    geometry.AddVertex(a - NormalA * (wa + Overdraw), PointA.Transparent());
    geometry.AddVertex(b - NormalB * (wb + Overdraw), PointB.Transparent());
    geometry.AddTriangle(first, 0, 2, 1);
    geometry.AddTriangle(first, 1, 2, 3);
    geometry.AddTriangle(first, 4, 5, 0);
    geometry.AddTriangle(first, 0, 5, 2);
    geometry.AddTriangle(first, 1, 3, 6);
    geometry.AddTriangle(first, 6, 3, 7);
}

}  // namespace KavoDrawing
