/*
 * Collects one finger's positions as raw points and turns them into feathered geometry when
 * rendered. The touch methods only queue points and set flags; OnRender smooths what has gathered,
 * emits segments and discs, then keeps the last two raw points so that the next batch joins on.
 * OnTouchBegan has to come first in a stroke, because it resets the pen state that the others
 * build on.
 */
#include "animation/drawing/line.h"

#include <algorithm>

#include "animation/drawing/drawing_surface.h"
#include "animation/drawing/line_geometry.h"
#include "foundation/touch/camera_utils.h"
#include "foundation/touch/touch.h"
#include "platform/render/camera.h"
#include "platform/scene/node.h"

namespace KavoDrawing {

/// Curve points per triple: the midpoint distance, held to this range.
constexpr float MIN_CURVE_STEPS = 1.0f;
constexpr float MAX_CURVE_STEPS = 8.0f;

// Without a camera the touch's own position stands in for the world point. Depth is dropped in
// world space, before the change to the parent's space; a surface without a parent uses world
// coordinates.
Engine::Vector2 Line::DrawingPoint(DrawingSurface& surface, const KavoTouch::Touch& touch) {
    Engine::Camera* camera = surface.Camera();
    Engine::Vector3 world = camera ? KavoTouch::CameraUtils::TouchToWorldPoint(touch, surface.Transform(), *camera)
                                   : Engine::Vector3(touch.Position(), 0.0f);
    world.z = 0;
    Engine::Node* space = surface.Transform().Parent();
    return space ? Engine::Vector2(space->InverseTransformPoint(world)) : Engine::Vector2(world);
}

// A linear blend: with weights from 1 to 5, a factor of 0.25 gives 2. It reads the velocity's
// present state, so that must be reset or updated first.
float Line::Weight(const LineOptions& options) const {
    return options.WeightMin + (options.WeightMax - options.WeightMin) * m_Velocity.Factor();
}

void Line::OnTouchBegan(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                        const LineOptions& options) {
    Engine::Vector2 p = DrawingPoint(surface, touch);
    if (m_Points.empty()) {
        m_Points.resize(RAW_CAPACITY);
        m_SmoothPoints.resize(SMOOTH_CAPACITY);
    }
    // The counts must be zero before AddPoint, or the new stroke's first point would be measured
    // against the old stroke's last one and might be dropped.
    m_PointCount = 0;
    m_SmoothPointCount = 0;
    m_Cap.Reset(options.Overdraw);
    m_Segment.Reset(options.Overdraw);
    m_Velocity.Reset(p, options.VelocityMin, options.VelocityMax, options.VelocitySmoothing);
    AddPoint({color, p, Weight(options)});
    m_CapRequired = true;
    m_IsDirty = true;
    m_LastRenderedPoint = p;
}

void Line::OnTouchMoved(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                        const LineOptions& options) {
    Engine::Vector2 p = DrawingPoint(surface, touch);
    m_Velocity.Update(p);
    AddPoint({color, p, Weight(options)});
}

void Line::OnTouchEnded(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                        const LineOptions& options) {
    OnTouchMoved(surface, color, touch, options);
    // Set here as well as by AddPoint, because a finger lifted where it last moved adds no point,
    // and the closing disc would otherwise be missed.
    m_CapRequired = true;
    m_IsDirty = true;
}

void Line::AddPoint(const LinePoint& point) {
    if (m_PointCount > 0 &&
        glm::distance(m_Points[static_cast<size_t>(m_PointCount - 1)].Position, point.Position) <= MIN_POINT_DISTANCE)
        return;
    // A controller that renders seldom may feed more points than the first buffer holds: it grows.
    if (static_cast<size_t>(m_PointCount) >= m_Points.size())
        m_Points.resize(std::max<size_t>(m_Points.size() * 2, RAW_CAPACITY));
    m_Points[static_cast<size_t>(m_PointCount++)] = point;
    m_IsDirty = true;
}

void Line::AddSmoothPoint(const LinePoint& point) {
    if (static_cast<size_t>(m_SmoothPointCount) >= m_SmoothPoints.size())
        m_SmoothPoints.resize(std::max<size_t>(m_SmoothPoints.size() * 2, SMOOTH_CAPACITY));
    m_SmoothPoints[static_cast<size_t>(m_SmoothPointCount++)] = point;
}

void Line::Smooth() {
    m_SmoothPointCount = 0;
    if (m_PointCount < 3)
        return;
    // Each triple gives a quadratic curve from the midpoint of its first two points to the
    // midpoint of its last two, with the middle point as control. For (0,0), (4,0), (4,4) it runs
    // from (2,0) to (4,2); the distance of 2.83 gives n = 2, and t = 0.5 lands on (3.5,0.5). The
    // lower limit of one step keeps the division by n valid.
    for (int i = 2; i < m_PointCount; ++i) {
        const LinePoint& p0 = m_Points[static_cast<size_t>(i - 2)];
        const LinePoint& p1 = m_Points[static_cast<size_t>(i - 1)];
        const LinePoint& p2 = m_Points[static_cast<size_t>(i)];
        Engine::Vector2 s = (p0.Position + p1.Position) * 0.5f;
        Engine::Vector2 e = (p1.Position + p2.Position) * 0.5f;
        float ws = (p0.Weight + p1.Weight) * 0.5f;
        float we = (p1.Weight + p2.Weight) * 0.5f;
        int n = static_cast<int>(std::clamp(glm::distance(s, e), MIN_CURVE_STEPS, MAX_CURVE_STEPS));
        for (int j = 0; j <= n; ++j) {
            // By division rather than by summing steps, so that each curve ends exactly where the next begins.
            float t = static_cast<float>(j) / static_cast<float>(n);
            float a = (1 - t) * (1 - t), b = 2 * t * (1 - t), c = t * t;
            LinePoint point;
            point.Position = s * a + p1.Position * b + e * c;
            point.Weight = ws * a + p1.Weight * b + we * c;
            point.Color = glm::mix(p0.Color, p2.Color, t);
            AddSmoothPoint(point);
        }
    }
}

void Line::OnRender(LineGeometry& geometry) {
    if (!m_IsDirty || m_PointCount == 0)
        return;
    Smooth();
    bool smooth = m_SmoothPointCount > 0;
    // With one or two raw points there is no curve yet, so the raw points themselves are drawn.
    const std::vector<LinePoint>& q = smooth ? m_SmoothPoints : m_Points;
    int m = smooth ? m_SmoothPointCount : m_PointCount;
    if (m_CapRequired) {
        // The disc sits on the newest point: at the start of a stroke it rounds the beginning,
        // after the touch has ended it rounds the tip.
        m_Cap.Update(q[static_cast<size_t>(m - 1)]);
        m_Cap.Apply(geometry);
    }
    for (int k = 1; k < m; ++k) {
        const LinePoint& a = q[static_cast<size_t>(k - 1)];
        const LinePoint& b = q[static_cast<size_t>(k)];
        // Where one curve ends and the next begins, two points coincide: such a segment has no normal and would
        // pinch the stroke to nothing.
        if (glm::distance(a.Position, b.Position) <= LineSegment::TINY_LENGTH)
            continue;
        m_Segment.Update(a, b);
        m_Segment.Apply(geometry);
        // Normals more than 90 degrees apart mean a sharp turn; a disc at the segment's start
        // fills the joint.
        if (glm::dot(m_Segment.NormalA, m_Segment.NormalB) < 0) {
            m_Cap.Update(a);
            m_Cap.Apply(geometry);
        }
    }
    // Five raw points end their last curve midway between the fourth and fifth. Those two move to
    // the front, so the next point starts a curve at that same midpoint. The order of the copies
    // matters: with three points, index 1 is read before it is overwritten. More than two raw
    // points also guarantee a last smooth point to read.
    if (m_PointCount > 2) {
        m_Points[0] = m_Points[static_cast<size_t>(m_PointCount - 2)];
        m_Points[1] = m_Points[static_cast<size_t>(m_PointCount - 1)];
        m_PointCount = 2;
        m_LastRenderedPoint = m_SmoothPoints[static_cast<size_t>(m_SmoothPointCount - 1)].Position;
    }
    m_CapRequired = false;
    m_IsDirty = false;
}

}  // namespace KavoDrawing
