/*
 * Builds a chain of cubic segments from knots or ready control points, then answers queries for
 * points, tangents, rough length and the nearest parameter. InterpolatePoints and SetControlVerts
 * clear first, then refill the control points, counts and type that the queries share. A point or
 * tangent query goes through Segment, which splits the path parameter into a segment index and a
 * parameter within it, and needs at least one segment.
 */
#include "playset/rigs/bezier/cubic_bezier_path.h"

#include <algorithm>
#include <limits>

#include "foundation/math/math_util.h"

namespace KavoPlayset::Utils {

// Share of the distance to the neighbouring knot at which the end control points sit.
constexpr float END_CONTROL_SHARE = 0.25f;
// Scale of the smoothed tangent at an inner knot.
constexpr float TANGENT_SCALE = 0.125f;

namespace {

// The square root is left out because the searches only compare distances, and squares keep the
// same order.
float SquaredDistance(const Engine::Vector3& a, const Engine::Vector3& b) {
    Engine::Vector3 d = a - b;
    return glm::dot(d, d);
}

}  // namespace

// Each pass samples the quarter points of the interval and keeps the half around the nearer one,
// the upper half on a tie. A threshold of 0.01 takes seven passes, as 1/128 is the first width
// below it. A threshold above 1 skips the loop and gives 0.5.
float CubicBezierCurveUtil::GetClosestParam(const Engine::Vector3& position, const Engine::Vector3& p0,
                                            const Engine::Vector3& p1, const Engine::Vector3& p2,
                                            const Engine::Vector3& p3, float threshold) {
    float low = 0.0f;
    float high = 1.0f;
    while (high - low >= threshold) {
        float width = high - low;
        float lower = SquaredDistance(position, KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, low + width * 0.25f));
        float upper = SquaredDistance(position, KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, low + width * 0.75f));
        float middle = low + width * 0.5f;
        // Once the ends meet in single precision the interval no longer shrinks, whatever the threshold asks.
        if (middle <= low || middle >= high)
            break;
        if (lower < upper)
            high = middle;
        else
            low = middle;
    }
    return (low + high) * 0.5f;
}

CubicBezierPath::CubicBezierPath(const std::vector<Engine::Vector3>& knots, Type type) {
    InterpolatePoints(knots, type);
}

void CubicBezierPath::Clear() {
    m_ControlVerts.clear();
    m_Type = Type::Open;
    m_NumCurveSegments = 0;
    m_NumControlVerts = 0;
}

// Both directions are brought to unit length first, so the farther neighbour does not dominate the
// tangent's direction. For knots at x = 0, 4 and 8 the tangent is (4 + 4) * 0.125 = 1, which puts
// the controls at 3 and 5.
void CubicBezierPath::SetTangentPoints(const Engine::Vector3& prev, const Engine::Vector3& curr,
                                       const Engine::Vector3& next, size_t before, size_t after) {
    Engine::Vector3 a = prev - curr;
    Engine::Vector3 b = next - curr;
    float lengthA = glm::length(a);
    float lengthB = glm::length(b);
    // A neighbour on the same spot has no direction and would divide by zero, so both controls
    // collapse onto the knot.
    if (lengthA > 0.0f && lengthB > 0.0f) {
        Engine::Vector3 direction = glm::normalize(b / lengthB - a / lengthA);
        Engine::Vector3 tangent = direction * (lengthA + lengthB) * TANGENT_SCALE;
        m_ControlVerts[before] = curr - tangent;
        m_ControlVerts[after] = curr + tangent;
    } else {
        m_ControlVerts[before] = curr;
        m_ControlVerts[after] = curr;
    }
}

void CubicBezierPath::InterpolatePoints(const std::vector<Engine::Vector3>& knots, Type type) {
    Clear();
    m_Type = type;
    size_t count = knots.size();
    if (type == Type::Open) {
        if (count < 2)
            return;
        // Four knots give 3 segments and 10 control points: the knots at 0, 3, 6 and 9, the end
        // controls at 1 and 8.
        m_NumCurveSegments = static_cast<int>(count) - 1;
        m_NumControlVerts = 3 * static_cast<int>(count) - 2;
        m_ControlVerts.assign(m_NumControlVerts, Engine::Vector3(0.0f));
        for (size_t i = 0; i < count; ++i)
            m_ControlVerts[3 * i] = knots[i];
        m_ControlVerts[1] = knots[0] + (knots[1] - knots[0]) * END_CONTROL_SHARE;
        m_ControlVerts[3 * count - 4] = knots[count - 1] + (knots[count - 2] - knots[count - 1]) * END_CONTROL_SHARE;
        for (size_t k = 1; k + 1 < count; ++k)
            SetTangentPoints(knots[k - 1], knots[k], knots[k + 1], 3 * k - 1, 3 * k + 1);
        return;
    }
    if (count < 1)
        return;
    m_NumCurveSegments = static_cast<int>(count);
    m_NumControlVerts = 3 * static_cast<int>(count) + 1;
    m_ControlVerts.assign(m_NumControlVerts, Engine::Vector3(0.0f));
    for (size_t i = 0; i < count; ++i)
        m_ControlVerts[3 * i] = knots[i];
    m_ControlVerts[3 * count] = knots[0];
    // The last pass handles the seam at knot 0: with three knots, k = 3 writes index 8 and index
    // 10 % 9 = 1, the two sides of that knot.
    for (size_t k = 1; k <= count; ++k)
        SetTangentPoints(knots[k - 1], knots[k % count], knots[(k + 1) % count], 3 * k - 1, (3 * k + 1) % (3 * count));
}

void CubicBezierPath::SetControlVerts(const std::vector<Engine::Vector3>& points, Type type) {
    Clear();
    m_Type = type;
    // Eight points give 7 / 3 = 2 segments, and the eighth point is stored but lies on no segment.
    // An empty list gives -1 / 3 = 0.
    m_NumCurveSegments = (static_cast<int>(points.size()) - 1) / 3;
    m_NumControlVerts = static_cast<int>(points.size());
    m_ControlVerts = points;
}

int CubicBezierPath::Segment(float& t) const {
    float segments = GetMaxParam();
    if (IsClosed()) {
        while (t < 0.0f)
            t += segments;
        while (t > segments)
            t -= segments;
    } else {
        t = std::clamp(t, 0.0f, segments);
    }
    // The end of the path belongs to the last segment: with 3 segments, t = 3 becomes segment 2
    // with local parameter 1 instead of a segment past the end.
    int segment = std::min(static_cast<int>(t), m_NumCurveSegments - 1);
    t -= static_cast<float>(segment);
    return segment;
}

Engine::Vector3 CubicBezierPath::GetPoint(float t) const {
    // Segment overwrites t with the local parameter, so it has to run before t is passed on.
    size_t s = 3 * static_cast<size_t>(Segment(t));
    const auto& c = m_ControlVerts;
    return KavoUtils::MathUtil::Bezier(c[s], c[s + 1], c[s + 2], c[s + 3], t);
}

Engine::Vector3 CubicBezierPath::GetTangent(float t) const {
    size_t s = 3 * static_cast<size_t>(Segment(t));
    const auto& c = m_ControlVerts;
    return KavoUtils::MathUtil::BezierTangent(c[s], c[s + 1], c[s + 2], c[s + 3], t);
}

Engine::Vector3 CubicBezierPath::GetPointNorm(float t) const {
    return GetPoint(t * GetMaxParam());
}

Engine::Vector3 CubicBezierPath::GetTangentNorm(float t) const {
    return GetTangent(t * GetMaxParam());
}

// A chord is never longer than its curve, so this is a lower bound and the two rates below, which
// divide by it, lean high.
float CubicBezierPath::ComputeApproxLength() const {
    float length = 0.0f;
    for (int s = 0; s < m_NumCurveSegments; ++s)
        length += glm::length(m_ControlVerts[3 * s + 3] - m_ControlVerts[3 * s]);
    return length;
}

float CubicBezierPath::ComputeApproxParamPerUnitLength() const {
    return GetMaxParam() / ComputeApproxLength();
}

float CubicBezierPath::ComputeApproxNormParamPerUnitLength() const {
    return 1.0f / ComputeApproxLength();
}

float CubicBezierPath::ComputeClosestParam(const Engine::Vector3& position, float threshold) const {
    float best = std::numeric_limits<float>::max();
    float result = 0.0f;
    const auto& c = m_ControlVerts;
    for (int s = 0; s < m_NumCurveSegments; ++s) {
        size_t i = 3 * static_cast<size_t>(s);
        float t = CubicBezierCurveUtil::GetClosestParam(position, c[i], c[i + 1], c[i + 2], c[i + 3], threshold);
        float distance = SquaredDistance(position, KavoUtils::MathUtil::Bezier(c[i], c[i + 1], c[i + 2], c[i + 3], t));
        if (distance < best) {
            best = distance;
            // i is three times the segment index: i = 6 with t = 0.5 gives 2.5.
            result = static_cast<float>(i) * (1.0f / 3.0f) + t;
        }
    }
    return result;
}

// The search measures its threshold within one segment, so 0.01 of a path of 4 segments becomes
// 0.04.
float CubicBezierPath::ComputeClosestNormParam(const Engine::Vector3& position, float threshold) const {
    return ComputeClosestParam(position, threshold * GetMaxParam());
}

}  // namespace KavoPlayset::Utils
