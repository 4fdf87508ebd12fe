#pragma once

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "platform/math/types.h"
#include "platform/physics/collider_2d.h"

class b2Shape;

namespace Engine {

/// Turns outlines into shapes the solver takes: convex pieces of at most eight corners, circles and edges.
/// Used by the physics world only.
namespace ShapeBuilder {

/// Beyond this a coordinate or a radius (world units) is not a shape of any scene but a fault in its data, and
/// the solver's sums would overflow on it.
constexpr float MAX_EXTENT = 1e5f;

/// Maps each outline through `frame` (node space to body space) and hands over its pieces. Degenerate pieces,
/// which the solver cannot take, are left out. An outline with a point or a radius that is not finite or lies
/// beyond MAX_EXTENT is left out whole and told to `refuse` with the reason.
void Build(const std::vector<Shape2D>& shapes, const Matrix4& frame, const std::function<void(const b2Shape&)>& emit,
           const std::function<void(const std::string&)>& refuse = {});

/// Splits a simple polygon into triangles by ear clipping; the corners may wind either way.
std::vector<std::array<Vector2, 3>> Triangulate(std::vector<Vector2> corners);

}  // namespace ShapeBuilder
}  // namespace Engine
