#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Pack {

using Point = glm::dvec2;
using Polyline = std::vector<Point>;
using Contours = std::vector<Polyline>;

/// An SVG-style affine map [a c e; b d f]: what transforms and the animator's motions compose into.
struct Affine {
    double a = 1, b = 0, c = 0, d = 1, e = 0, f = 0;

    Point Apply(Point p) const { return {a * p.x + c * p.y + e, b * p.x + d * p.y + f}; }
    /// This map after `inner`: Apply(inner.Apply(p)).
    Affine operator*(const Affine& inner) const;
    /// How much the map stretches lengths at most, for flattening tolerances.
    double MaxScale() const;
    double Determinant() const { return a * d - b * c; }

    static Affine Translate(double x, double y) { return {1, 0, 0, 1, x, y}; }
    static Affine Scale(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    static Affine Rotate(double degrees);
    static Affine SkewX(double degrees);
    static Affine SkewY(double degrees);
};

/// One cubic Bezier piece; straight lines are cubics with their controls on the chord.
struct Cubic {
    Point p0, p1, p2, p3;
};

/// A run of pieces from one moveto, open or closed.
struct Subpath {
    std::vector<Cubic> pieces;
    bool closed = false;
};

using PathData = std::vector<Subpath>;

/// Parses SVG path data with every command (M L H V C S Q T A Z, absolute and relative). Throws std::runtime_error
/// naming the fault.
PathData ParsePathData(const std::string& text);

/// Appends the cubics of an elliptical arc in endpoint form (the SVG arc command).
void AppendArc(std::vector<Cubic>& out, Point from, double rx, double ry, double xAxisDegrees, bool largeArc,
               bool sweep, Point to);
Cubic LineCubic(Point from, Point to);

/// Maps a path, then cuts each piece into as few chords as keep it within `tolerance` of the curve.
Contours Flatten(const PathData& path, const Affine& transform, double tolerance, bool closeAll);

}  // namespace Pack
