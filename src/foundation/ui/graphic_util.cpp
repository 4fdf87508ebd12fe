/*
 * Appends coloured triangles for rectangles, ellipses and their outlines to the caller's vertex
 * list. Each shape function first returns without adding anything if its type is None or the
 * rectangle is too small, then converts the colour once and works out corner or rim points.
 * Vertices are not indexed, so triangles that meet repeat their common corners. Existing entries
 * are left alone, which lets several shapes be gathered in one list.
 */
#include "foundation/ui/graphic_util.h"

#include <cmath>

#include "platform/math/math.h"

namespace KavoUI::GraphicUtil {
namespace {

constexpr int DEGREES_PER_SEGMENT = 6;

void Add(std::vector<Engine::UIVertex>& verts, Engine::Vector2 position, Engine::Color32 color) {
    Engine::UIVertex vertex = Engine::UIVertex::Simple();
    vertex.Position = Engine::Vector3(position, 0.0f);
    vertex.Color = color;
    verts.push_back(vertex);
}

// Angle 0 gives the point furthest along +x and 90 the one furthest along +y.
Engine::Vector2 Rim(Engine::Vector2 center, Engine::Vector2 radii, float degrees) {
    float radians = degrees * Engine::Math::DEG_TO_RAD;
    return {center.x + std::cos(radians) * radii.x, center.y + std::sin(radians) * radii.y};
}

}  // namespace

bool IsEmpty(const Engine::Rect& rect) {
    // Testing the diagonal lets a thin shape through: 0 by 5 measures 5 and is drawn, while 0.6 by
    // 0.6 measures about 0.85 and is not.
    return std::sqrt(rect.Width * rect.Width + rect.Height * rect.Height) < 1.0f;
}

void AddRectFill(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                 FillType fillType) {
    if (fillType == FillType::None || IsEmpty(rect))
        return;
    Engine::Color32 c = Engine::Color32::From(color);
    Engine::Vector2 lo = rect.Min(), hi = rect.Max();
    // Two triangles split along the diagonal from lo to hi, both wound the same way.
    for (Engine::Vector2 p : {lo, Engine::Vector2(lo.x, hi.y), hi, hi, Engine::Vector2(hi.x, lo.y), lo})
        Add(verts, p, c);
}

void AddEllipseFill(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                    FillType fillType, int offset, int length) {
    if (length == 0 || fillType == FillType::None || IsEmpty(rect))
        return;
    // Whole-number division: 360 gives 60 segments, 90 gives 15. A length under 6, negative ones
    // included, gives none, and the return below then also prevents a division by zero.
    int segments = length / DEGREES_PER_SEGMENT;
    if (segments <= 0)
        return;
    // Derived from the segment count, so it can exceed 6: a length of 11 makes one segment of 11
    // degrees.
    float step = static_cast<float>(length / segments);
    Engine::Color32 c = Engine::Color32::From(color);
    Engine::Vector2 center = rect.Center(), radii(rect.Width * 0.5f, rect.Height * 0.5f);
    float angle = static_cast<float>(offset);
    for (int k = 1; k <= segments; ++k, angle += step) {
        Add(verts, center, c);
        Add(verts, Rim(center, radii, angle), c);
        Add(verts, Rim(center, radii, angle + step), c);
    }
}

void AddEllipseOutline(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                       int size, OutlineType outlineType, int offset, int length) {
    if (length == 0 || outlineType == OutlineType::None || IsEmpty(rect))
        return;
    int segments = length / DEGREES_PER_SEGMENT;
    if (segments <= 0)
        return;
    float step = static_cast<float>(length / segments);
    Engine::Vector2 half(rect.Width * 0.5f, rect.Height * 0.5f);
    Engine::Vector2 band(static_cast<float>(size));
    // The rectangle's own ellipse is always one rim of the band. With a half width of 50 and a
    // size of 4, Outer runs from 50 to 54 and Inner from 46 to 50.
    Engine::Vector2 inner = outlineType == OutlineType::Outer ? half : half - band;
    Engine::Vector2 outer = outlineType == OutlineType::Outer ? half + band : half;
    Engine::Color32 c = Engine::Color32::From(color);
    Engine::Vector2 center = rect.Center();
    float previous = static_cast<float>(offset);
    for (int k = 1; k <= segments; ++k, previous += step) {
        float current = previous + step;
        // Each segment is a four-sided piece between the rims, cut from the inner point at the
        // previous angle to the outer point at the current one.
        Add(verts, Rim(center, inner, previous), c);
        Add(verts, Rim(center, outer, previous), c);
        Add(verts, Rim(center, outer, current), c);
        Add(verts, Rim(center, outer, current), c);
        Add(verts, Rim(center, inner, current), c);
        Add(verts, Rim(center, inner, previous), c);
    }
}

void AddRectOutline(std::vector<Engine::UIVertex>& verts, const Engine::Rect& rect, const Engine::Color& color,
                    int size, OutlineType outlineType, EdgeType edgeType) {
    if (outlineType == OutlineType::None || IsEmpty(rect))
        return;
    // Here b reaches outward from the edge and e, zero or negative, reaches inward. For a top edge
    // at 100 and a size of 3, Outer covers 100 to 103 and Inner 97 to 100; Left and Bottom
    // subtract both because outward is the negative direction there.
    float b = outlineType == OutlineType::Outer ? static_cast<float>(size) : 0.0f;
    float e = outlineType == OutlineType::Inner ? -static_cast<float>(size) : 0.0f;
    Engine::Vector2 lo = rect.Min(), hi = rect.Max();
    Engine::Vector2 p[4];
    switch (edgeType) {
        case EdgeType::Top:
            p[0] = {lo.x, hi.y + e}, p[1] = {lo.x, hi.y + b}, p[2] = {hi.x, hi.y + b}, p[3] = {hi.x, hi.y + e};
            break;
        case EdgeType::Left:
            p[0] = {lo.x - b, lo.y}, p[1] = {lo.x - b, hi.y}, p[2] = {lo.x - e, hi.y}, p[3] = {lo.x - e, lo.y};
            break;
        case EdgeType::Bottom:
            p[0] = {lo.x, lo.y - e}, p[1] = {lo.x, lo.y - b}, p[2] = {hi.x, lo.y - b}, p[3] = {hi.x, lo.y - e};
            break;
        case EdgeType::Right:
            p[0] = {hi.x + b, lo.y}, p[1] = {hi.x + b, hi.y}, p[2] = {hi.x + e, hi.y}, p[3] = {hi.x + e, lo.y};
            break;
    }
    Engine::Color32 c = Engine::Color32::From(color);
    // The corners run round the band in order, so 0, 1, 2 and 2, 3, 0 are its two halves.
    for (int index : {0, 1, 2, 2, 3, 0})
        Add(verts, p[index], c);
}

}  // namespace KavoUI::GraphicUtil
