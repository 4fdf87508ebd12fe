/*
 * Fits a chain of cubic curves through points and evaluates it. Interpolate stores three control
 * points per curve plus one closing point, and both CalculateBezierPoint overloads rely on that
 * layout, so Interpolate must run first.
 */
#include "pudlet/puppet/bezier_path.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"

namespace Pudlet::BabyPuppet {

void BezierPath::Interpolate(std::vector<Engine::Vector2> points, float s) {
    m_ControlPoints.clear();
    // Padding to two points guarantees at least one curve: no points become two at the origin, and
    // a single point becomes a curve that stays on it.
    if (points.empty())
        points.emplace_back(0.0f, 0.0f);
    if (points.size() == 1)
        points.push_back(points.front());
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        Engine::Vector2 p = points[i];
        if (i == 0) {
            m_ControlPoints.push_back(p);
            m_ControlPoints.push_back(p + s * (points[1] - p));
        } else if (i == n - 1) {
            m_ControlPoints.push_back(p - s * (p - points[n - 2]));
            m_ControlPoints.push_back(p);
        } else {
            Engine::Vector2 chord = points[i + 1] - points[i - 1];
            float chordLength = glm::length(chord);
            // When both neighbours coincide the chord has no direction; a zero vector puts both
            // handles on the point and avoids dividing by 0.
            Engine::Vector2 d = chordLength > 0.0f ? chord / chordLength : Engine::Vector2(0.0f);
            // Each handle's length follows the distance to its own neighbour. For points (0,0),
            // (3,0), (4,0) and s = 0.5, the middle point gets handles at (1.5,0) and (3.5,0).
            m_ControlPoints.push_back(p - s * d * glm::length(p - points[i - 1]));
            m_ControlPoints.push_back(p);
            m_ControlPoints.push_back(p + s * d * glm::length(points[i + 1] - p));
        }
    }
    // Four points give 2 + 3 + 3 + 2 = 10 control points, so (10 - 1) / 3 = 3 curves.
    m_CurveCount = static_cast<int>((m_ControlPoints.size() - 1) / 3);
}

Engine::Vector2 BezierPath::CalculateBezierPoint(float tPath) const {
    float c = static_cast<float>(m_CurveCount);
    // The cap keeps tPath = 1 on the last curve. With 3 curves, 0.5 gives curve 1 at t = 0.5,
    // while 1 gives floor(3) = 3, capped to curve 2 at t = 1.
    int i = std::min(static_cast<int>(std::floor(c * tPath)), m_CurveCount - 1);
    float fi = static_cast<float>(i);
    float t = (tPath - fi / c) / ((fi + 1.0f) / c - fi / c);
    return CalculateBezierPoint(i, t);
}

Engine::Vector2 BezierPath::CalculateBezierPoint(int curveIndex, float t) const {
    // Neighbouring curves share an end point, so each starts 3 further on: curve 1 uses control
    // points 3 to 6.
    size_t first = static_cast<size_t>(curveIndex) * 3;
    auto at = [this, first](size_t k) { return Engine::Vector3(m_ControlPoints[first + k], 0.0f); };
    return Engine::Vector2(KavoUtils::MathUtil::Bezier(at(0), at(1), at(2), at(3), t));
}

}  // namespace Pudlet::BabyPuppet
