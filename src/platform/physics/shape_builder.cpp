/*
 * Turns collider outlines into solver shapes and hands each finished one to a callback. Build maps
 * the points through the frame, refuses shapes that reach too far, then makes a circle, separate
 * edges or convex pieces. A polygon is cleaned, wound counter-clockwise and emitted whole if it is
 * convex and has few enough corners, otherwise cut up by Triangulate. The winding matters because
 * the convexity, ear and inside tests read the sign of a cross product.
 */
#include "platform/physics/shape_builder.h"

#include <box2d/box2d.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

namespace Engine::ShapeBuilder {
namespace {

// The solver welds corners closer than half its slop and rejects slivers; stay clear of both.
constexpr float MIN_EDGE = b2_linearSlop;                  // world units
constexpr float MIN_AREA = b2_linearSlop * b2_linearSlop;  // square world units
constexpr float MIN_RADIUS = b2_linearSlop;                // world units

// Positive when b lies counter-clockwise of a; the size is twice the area of the triangle they
// span.
float Cross(Vector2 a, Vector2 b) {
    return a.x * b.y - a.y * b.x;
}

// Shoelace sum, positive for counter-clockwise corners: a unit square gives 2 * 0.5 = 1, or -1
// when reversed.
float SignedArea(const std::vector<Vector2>& corners) {
    float twice = 0;
    for (size_t i = 0; i < corners.size(); ++i)
        twice += Cross(corners[i], corners[(i + 1) % corners.size()]);
    return twice * 0.5f;
}

// Drops repeated corners and corners on a straight line, which would only make slivers.
std::vector<Vector2> Clean(const std::vector<Vector2>& corners) {
    std::vector<Vector2> out;
    for (Vector2 corner : corners)
        if (out.empty() || glm::distance(out.back(), corner) >= MIN_EDGE)
            out.push_back(corner);
    // The loop above compares in list order only; an outline that ends on its first corner is
    // caught here.
    while (out.size() > 1 && glm::distance(out.front(), out.back()) < MIN_EDGE)
        out.pop_back();
    // After an erase i stays, as the next corner has moved into its place. A spike that folds
    // straight back also has a cross product near zero and goes too. Fewer than three corners may
    // remain, which EmitPolygon turns away.
    for (size_t i = 0; out.size() >= 3 && i < out.size();) {
        Vector2 previous = out[(i + out.size() - 1) % out.size()], next = out[(i + 1) % out.size()];
        if (std::fabs(Cross(out[i] - previous, next - out[i])) <= MIN_AREA * 1e-3f)
            out.erase(out.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
    return out;
}

// Needs counter-clockwise corners; straight ones pass.
bool IsConvex(const std::vector<Vector2>& corners) {
    for (size_t i = 0; i < corners.size(); ++i) {
        Vector2 a = corners[i], b = corners[(i + 1) % corners.size()], c = corners[(i + 2) % corners.size()];
        if (Cross(b - a, c - b) < 0)
            return false;
    }
    return true;
}

// The solver welds corners closer than half its slop and then needs three corners and a hull of some area;
// anything less it stops on. Judge the piece as it would, before it is handed over.
bool SolverTakes(const std::vector<Vector2>& corners) {
    std::vector<Vector2> kept;
    for (Vector2 corner : corners) {
        bool unique = std::all_of(kept.begin(), kept.end(),
                                  [&](Vector2 other) { return glm::distance(other, corner) >= 0.5f * b2_linearSlop; });
        if (unique)
            kept.push_back(corner);
    }
    if (kept.size() < 3 || std::fabs(SignedArea(kept)) < MIN_AREA)
        return false;
    for (size_t i = 0; i < kept.size(); ++i)
        if (glm::distance(kept[i], kept[(i + 1) % kept.size()]) < MIN_EDGE)
            return false;
    return true;
}

bool WithinReach(Vector2 point) {
    return std::isfinite(point.x) && std::isfinite(point.y) && std::fabs(point.x) <= MAX_EXTENT &&
           std::fabs(point.y) <= MAX_EXTENT;
}

void EmitPolygon(const std::vector<Vector2>& corners, const std::function<void(const b2Shape&)>& emit) {
    if (corners.size() < 3 || std::fabs(SignedArea(corners)) < MIN_AREA || !SolverTakes(corners))
        return;
    // Callers must pass at most b2_maxPolygonVertices corners: Build tests for it, and triangles
    // have three.
    b2Vec2 points[b2_maxPolygonVertices];
    for (size_t i = 0; i < corners.size(); ++i)
        points[i] = b2Vec2(corners[i].x, corners[i].y);
    b2PolygonShape polygon;
    polygon.Set(points, static_cast<int32>(corners.size()));
    // The shape lives on this stack frame, so emit must copy whatever it wants to keep.
    emit(polygon);
}

// Expects a counter-clockwise triangle. A point on an edge counts as inside and so blocks an ear.
bool InTriangle(Vector2 p, Vector2 a, Vector2 b, Vector2 c) {
    return Cross(b - a, p - a) >= 0 && Cross(c - b, p - b) >= 0 && Cross(a - c, p - c) >= 0;
}

}  // namespace

// Clips ears, corners that turn left with no other corner in their triangle, until three corners
// remain. For (0,0), (4,0), (4,4), (2,1) the ear at (0,0) goes first as (2,1), (0,0), (4,0); the
// other three corners form the second triangle. Their areas, 2 and 4, add up to the outline's 6.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> corners) {
    std::vector<std::array<Vector2, 3>> triangles;
    if (SignedArea(corners) < 0)
        std::reverse(corners.begin(), corners.end());
    size_t guard = corners.size() * corners.size();  // a self-crossing outline has no ears left: stop
    while (corners.size() > 3 && guard-- > 0) {
        bool clipped = false;
        for (size_t i = 0; i < corners.size() && !clipped; ++i) {
            size_t previous = (i + corners.size() - 1) % corners.size(), next = (i + 1) % corners.size();
            Vector2 a = corners[previous], b = corners[i], c = corners[next];
            if (Cross(b - a, c - b) <= 0)
                continue;
            bool empty = true;
            for (size_t j = 0; j < corners.size() && empty; ++j)
                if (j != previous && j != i && j != next)
                    empty = !InTriangle(corners[j], a, b, c);
            if (!empty)
                continue;
            triangles.push_back({a, b, c});
            corners.erase(corners.begin() + static_cast<std::ptrdiff_t>(i));
            clipped = true;
        }
        if (!clipped)
            break;
    }
    // When no ear was found, more than three corners remain; they yield nothing, and the triangles
    // already cut are kept.
    if (corners.size() == 3)
        triangles.push_back({corners[0], corners[1], corners[2]});
    return triangles;
}

void Build(const std::vector<Shape2D>& shapes, const Matrix4& frame, const std::function<void(const b2Shape&)>& emit,
           const std::function<void(const std::string&)>& refuse) {
    auto map = [&frame](Vector2 point) { return Vector2(frame * Vector4(point, 0, 1)); };
    // A circle cannot become an ellipse, so it follows the longer axis: a frame scaling by 2 and 3
    // makes radius 0.5 into 1.5.
    float stretch = std::max(glm::length(Vector2(frame[0])), glm::length(Vector2(frame[1])));
    for (const Shape2D& shape : shapes) {
        std::vector<Vector2> points;
        for (Vector2 point : shape.Points)
            points.push_back(map(point));
        auto outside = std::find_if_not(points.begin(), points.end(), WithinReach);
        float radius = shape.Radius * stretch;
        // The negated comparison makes a NaN radius count as bad.
        bool badRadius = shape.Type == Shape2D::Kind::Circle && !(std::fabs(radius) <= MAX_EXTENT);
        if (outside != points.end() || badRadius) {
            // The point is read only when the radius is fine, and then outside refers to a real
            // element.
            if (refuse)
                refuse(badRadius ? "a circle of radius " + std::to_string(radius) + " units is left out"
                                 : "an outline with a point at (" + std::to_string(outside->x) + ", " +
                                       std::to_string(outside->y) + ") is left out");
            continue;
        }
        if (shape.Type == Shape2D::Kind::Circle) {
            // A negative radius ends here too, without a call to refuse.
            if (points.empty() || shape.Radius * stretch < MIN_RADIUS)
                continue;
            b2CircleShape circle;
            circle.m_p = b2Vec2(points[0].x, points[0].y);
            circle.m_radius = shape.Radius * stretch;
            emit(circle);
        } else if (shape.Type == Shape2D::Kind::Chain) {
            // Testing i + 1 keeps an empty list from wrapping below zero. The chain is not closed:
            // four points give at most three edges.
            for (size_t i = 0; i + 1 < points.size(); ++i) {
                if (glm::distance(points[i], points[i + 1]) < MIN_EDGE)
                    continue;
                b2EdgeShape edge;
                edge.SetTwoSided(b2Vec2(points[i].x, points[i].y), b2Vec2(points[i + 1].x, points[i + 1].y));
                emit(edge);
            }
        } else {
            std::vector<Vector2> corners = Clean(points);
            // A mirroring frame flips the winding, so it is settled after mapping.
            if (SignedArea(corners) < 0)
                std::reverse(corners.begin(), corners.end());
            // A convex outline with too many corners is cut up as well; n corners give n - 2
            // triangles.
            if (IsConvex(corners) && corners.size() <= static_cast<size_t>(b2_maxPolygonVertices)) {
                EmitPolygon(corners, emit);
                continue;
            }
            for (const auto& triangle : Triangulate(corners))
                EmitPolygon({triangle.begin(), triangle.end()}, emit);
        }
    }
}

}  // namespace Engine::ShapeBuilder
