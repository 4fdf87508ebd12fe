#pragma once

#include <vector>

#include "platform/math/types.h"

namespace Pudlet::BabyPuppet {

/// A smooth path of cubic Bezier curves fitted through given points: curve k runs from point k to point k + 1,
/// and neighbouring curves share their ends.
class BezierPath {
public:
    const std::vector<Engine::Vector2>& ControlPoints() const { return m_ControlPoints; }
    int CurveCount() const { return m_CurveCount; }

    /// Replaces every control point; the handles lie along the neighbours' chord, scaled by curvatureScale.
    void Interpolate(std::vector<Engine::Vector2> segmentPoints, float curvatureScale);
    /// 0 is the first point and 1 the last; defined for an interpolated path and t of 0 or more.
    Engine::Vector2 CalculateBezierPoint(float tPath) const;
    Engine::Vector2 CalculateBezierPoint(int curveIndex, float t) const;

private:
    std::vector<Engine::Vector2> m_ControlPoints;
    int m_CurveCount = 0;
};

}  // namespace Pudlet::BabyPuppet
