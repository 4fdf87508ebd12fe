#pragma once

#include <array>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tools/pack/geometry.h"
#include "tools/pack/tessellate.h"

namespace Pack {

/// One colour with alpha, each channel 0..1.
using Rgba = glm::dvec4;

/// A drawn or grouping element of an SVG, with its presentation already inherited from its ancestors.
struct ArtElement {
    std::string tag;
    std::string id;
    int line = 0;
    Affine transform;
    double opacity = 1;
    bool hidden = false;   // display="none": the animator may show it
    std::string clipPath;  // id of a clipPath element, or empty
    // Shapes only.
    PathData path;
    bool open = false;  // line and polyline are never filled
    std::optional<Rgba> fill;
    std::optional<Rgba> stroke;
    double strokeWidth = 1;
    FillRule fillRule = FillRule::NonZero;
    std::vector<ArtElement> children;
};

/// A parsed SVG: the drawing tree and its clip paths. Anything it cannot draw faithfully is refused on loading.
struct ArtDocument {
    std::string file;
    ArtElement root;
    std::optional<std::array<double, 4>> viewBox;  // x, y, width, height in art units, when the art gives one
    std::map<std::string, ArtElement> clipPaths;

    /// Throws PackError naming the element and its line for anything unsupported.
    static ArtDocument Load(const std::string& path, const std::string& displayName);
    static ArtDocument Parse(const std::string& text, const std::string& displayName);
    const ArtElement* Find(const std::string& id) const;
};

/// What an animation does to one named group at one frame, on top of the drawing.
struct GroupPose {
    Affine motion;          // applied in the group's parent space, before the group's own transform
    Rgba tint{1, 1, 1, 1};  // multiplies the colours of everything in the group
    std::optional<bool> visible;
};
using Poses = std::map<std::string, GroupPose>;

/// Triangles with a colour at each vertex, in drawing order.
struct ColoredMesh {
    std::vector<Point> positions;
    std::vector<glm::u8vec4> colors;
    std::vector<uint32_t> indices;

    void Append(const Triangles& triangles, glm::u8vec4 color);
    bool Empty() const { return indices.empty(); }
};

/// Draws the document, or only the subtree of the group `layer` less the groups in `otherLayers`. `base` maps art
/// units to output units and `tolerance` is the largest distance, in output units, that a flattened curve may
/// stray from the true one.
void DrawArt(const ArtDocument& document, const Affine& base, const Poses& poses, const std::string& layer,
             const std::set<std::string>& otherLayers, double tolerance, ColoredMesh& out);

/// The full map of a named group (pose included) from art units to output units, or none when it is absent.
std::optional<Affine> GroupMatrix(const ArtDocument& document, const std::string& id, const Affine& base,
                                  const Poses& poses);

}  // namespace Pack
