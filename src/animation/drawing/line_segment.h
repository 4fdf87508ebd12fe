#pragma once

#include "animation/drawing/line_point.h"

namespace KavoDrawing {

class LineGeometry;

/// A feathered quad between two points. Its start is widened along the previous segment's normal, so that
/// consecutive quads meet without gaps, also from one render to the next.
struct LineSegment {
    static constexpr int VERTEX_COUNT = 8;
    static constexpr int INDEX_COUNT = 18;

    Engine::Vector2 NormalA{0.0f};
    Engine::Vector2 NormalB{0.0f};
    float Overdraw = 0;
    LinePoint PointA;
    LinePoint PointB;

    void Reset(float overdraw);
    void Update(const LinePoint& a, const LinePoint& b);
    void Apply(LineGeometry& geometry) const;

    /// The unit normal of a -> b, turned left; zero for a segment of no length.
    static Engine::Vector2 Normal(Engine::Vector2 a, Engine::Vector2 b);
    /// Segments this short or shorter have no direction: a stroke skips them.
    static constexpr float TINY_LENGTH = 0.00001f;
};

}  // namespace KavoDrawing
