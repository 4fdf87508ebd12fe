#pragma once

#include "animation/drawing/line_point.h"

namespace KavoDrawing {

class LineGeometry;

/// A feathered disc: a stroke's round end, and the joint of a sharp turn.
struct LineCap {
    static constexpr int SLICES = 30;
    static constexpr int VERTEX_COUNT = SLICES * 5;
    static constexpr int INDEX_COUNT = SLICES * 9;

    float Overdraw = 0;
    LinePoint Point;

    void Reset(float overdraw);
    void Update(const LinePoint& point) { Point = point; }
    void Apply(LineGeometry& geometry) const;
};

}  // namespace KavoDrawing
