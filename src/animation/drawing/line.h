#pragma once

#include <memory>
#include <vector>

#include "animation/drawing/line_cap.h"
#include "animation/drawing/line_point.h"
#include "animation/drawing/line_segment.h"
#include "animation/drawing/line_velocity.h"

namespace KavoTouch {
class Touch;
}  // namespace KavoTouch

namespace KavoDrawing {

class DrawingSurface;
class LineGeometry;

/// One finger's stroke: its recent raw points, their smoothing into quadratic curves, and its pen state. Reused
/// for every stroke of that finger.
class Line final {
public:
    static constexpr int RAW_CAPACITY = 16;       // points kept between renders, to start with
    static constexpr int SMOOTH_CAPACITY = 1024;  // smoothed points of one render, to start with
    /// A point this close to the last one adds nothing.
    static constexpr float MIN_POINT_DISTANCE = 0.01f;

    void OnTouchBegan(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                      const LineOptions& options);
    void OnTouchMoved(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                      const LineOptions& options);
    void OnTouchEnded(DrawingSurface& surface, const Engine::Color& color, const KavoTouch::Touch& touch,
                      const LineOptions& options);
    /// Adds what is new of the stroke to the geometry.
    void OnRender(LineGeometry& geometry);

    /// Where the drawn stroke ends now.
    Engine::Vector2 LastRenderedPoint() const { return m_LastRenderedPoint; }
    bool IsDirty() const { return m_IsDirty; }
    bool CapRequired() const { return m_CapRequired; }
    int PointCount() const { return m_PointCount; }
    const LinePoint& Point(int index) const { return m_Points[static_cast<size_t>(index)]; }
    int SmoothPointCount() const { return m_SmoothPointCount; }
    const LinePoint& SmoothPoint(int index) const { return m_SmoothPoints[static_cast<size_t>(index)]; }
    const LineVelocity& Velocity() const { return m_Velocity; }

    /// Adds a raw point unless it lies too close to the last one.
    void AddPoint(const LinePoint& point);
    /// Turns the raw points into curve points; fewer than three give none.
    void Smooth();

    /// A touch's place in the drawing space: the surface's parent's plane.
    static Engine::Vector2 DrawingPoint(DrawingSurface& surface, const KavoTouch::Touch& touch);

private:
    float Weight(const LineOptions& options) const;
    void AddSmoothPoint(const LinePoint& point);

    LineCap m_Cap;
    bool m_CapRequired = false;
    bool m_IsDirty = false;
    std::vector<LinePoint> m_Points;
    int m_PointCount = 0;
    LineSegment m_Segment;
    std::vector<LinePoint> m_SmoothPoints;
    int m_SmoothPointCount = 0;
    LineVelocity m_Velocity;
    Engine::Vector2 m_LastRenderedPoint{0.0f};
};

}  // namespace KavoDrawing
