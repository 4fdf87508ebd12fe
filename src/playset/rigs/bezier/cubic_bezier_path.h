#pragma once

#include <vector>

#include "platform/math/types.h"

namespace KavoPlayset::Utils {

/// The nearest point of one cubic Bézier segment to a position, by halving the parameter interval.
class CubicBezierCurveUtil {
public:
    /// The parameter in [0, 1] whose curve point is nearest the position. The search assumes one nearest
    /// stretch: on a curve that passes near the position twice it may settle on the farther pass. A threshold of
    /// zero or less is raised to the smallest one that still ends.
    static float GetClosestParam(const Engine::Vector3& position, const Engine::Vector3& p0, const Engine::Vector3& p1,
                                 const Engine::Vector3& p2, const Engine::Vector3& p3, float threshold);
};

/// A smooth path of cubic Bézier segments through knots, open or closed. Segment s uses the control points 3s to
/// 3s + 3; the points 3s are the knots. The parameter runs from 0 to the segment count.
class CubicBezierPath {
public:
    enum class Type { Open = 0, Closed = 1 };

    CubicBezierPath() = default;
    /// An open path needs at least two knots, a closed one at least one.
    CubicBezierPath(const std::vector<Engine::Vector3>& knots, Type type);

    /// Control points that make the path pass smoothly through the knots.
    void InterpolatePoints(const std::vector<Engine::Vector3>& knots, Type type);
    /// Takes the control points as they are; (count - 1) / 3 whole segments.
    void SetControlVerts(const std::vector<Engine::Vector3>& points, Type type);
    void Clear();

    /// Closed paths wrap t into [0, segments], open ones clamp it. Both need a valid path.
    Engine::Vector3 GetPoint(float t) const;
    Engine::Vector3 GetTangent(float t) const;
    /// The same with t in 0..1 over the whole path.
    Engine::Vector3 GetPointNorm(float t) const;
    Engine::Vector3 GetTangentNorm(float t) const;

    Type GetPathType() const { return m_Type; }
    bool IsClosed() const { return m_Type == Type::Closed; }
    bool IsValid() const { return m_NumCurveSegments > 0; }
    int GetNumCurveSegments() const { return m_NumCurveSegments; }
    float GetMaxParam() const { return static_cast<float>(m_NumCurveSegments); }
    int GetNumControlVerts() const { return m_NumControlVerts; }
    std::vector<Engine::Vector3> GetControlVerts() const { return m_ControlVerts; }

    /// The summed straight distances between consecutive knots; 0 without segments.
    float ComputeApproxLength() const;
    float ComputeApproxParamPerUnitLength() const;
    float ComputeApproxNormParamPerUnitLength() const;

    /// The path parameter nearest the position: the nearest of each segment's own nearest points, the first
    /// segment winning a tie.
    float ComputeClosestParam(const Engine::Vector3& position, float threshold) const;
    /// The same with a threshold given over the whole path; the result is still in 0..segments.
    float ComputeClosestNormParam(const Engine::Vector3& position, float threshold) const;

private:
    /// The segment of t and the parameter within it, after wrapping or clamping.
    int Segment(float& t) const;
    void SetTangentPoints(const Engine::Vector3& prev, const Engine::Vector3& curr, const Engine::Vector3& next,
                          size_t before, size_t after);

    Type m_Type = Type::Open;
    int m_NumCurveSegments = 0;
    int m_NumControlVerts = 0;
    std::vector<Engine::Vector3> m_ControlVerts;
};

}  // namespace KavoPlayset::Utils
