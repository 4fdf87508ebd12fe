#pragma once

#include <cstdint>
#include <vector>

#include "tools/pack/geometry.h"

namespace Pack {

enum class FillRule { NonZero, EvenOdd };

/// Triangles over a set of points, three indices each.
struct Triangles {
    std::vector<Point> points;
    std::vector<uint32_t> indices;
};

/// Fills contours under a winding rule, holes included, with the GLU tessellator.
Triangles Tessellate(const Contours& contours, FillRule rule);

/// The outline of a round-capped, round-joined stroke of lines, as contours to fill with NonZero.
/// `tolerance` bounds how far the round parts stray from true circles.
Contours StrokeOutline(const Contours& lines, bool closed, double width, double tolerance);

/// The area of `subject` (under its rule) inside the area of `clip` (NonZero), as contours to fill with NonZero.
Contours Intersect(const Contours& subject, FillRule rule, const Contours& clip);

}  // namespace Pack
