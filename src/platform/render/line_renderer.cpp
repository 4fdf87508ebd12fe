/*
 * Builds the triangles of a stroke through a list of points in the xy plane. Setters store a value
 * and mark the mesh dirty; DrawnMesh then runs one Rebuild for all the changes since the last.
 * Rebuild thins the points, gives each a half width and a colour by its distance along the line,
 * and passes them to BuildRounded or BuildMitred, plus AddCaps for open lines. These write into a
 * StrokeBuilder, whose Fill replaces the mesh's contents.
 */
#include "platform/render/line_renderer.h"

#include <algorithm>
#include <cmath>

#include "platform/render/mesh.h"
#include "platform/scene/node.h"
#include "platform/scene/schema.h"

namespace Engine {

ENGINE_REGISTER(LineRenderer, "Engine.LineRenderer");

namespace {

constexpr float MITER_LIMIT = 2;        // longest mitre, in half widths; sharper corners are cut off there
constexpr float MIN_SEGMENT = 1e-6f;    // points closer than this (units) are one point
constexpr int MAX_ROUND_VERTICES = 90;  // per cap or corner
constexpr float PI = 3.14159265358979f;

/// One point of the stroke with what it carries.
struct StrokePoint {
    Vector3 Position;
    float HalfWidth;
    Color32 Tint;
};

Vector2 Perpendicular(Vector2 direction) {
    return {-direction.y, direction.x};
}

// The points must differ in x or y, since normalising a zero vector divides by zero. Rebuild drops
// neighbours that lie too close before it calls a builder.
Vector2 Direction(const StrokePoint& from, const StrokePoint& to) {
    return glm::normalize(Vector2(to.Position) - Vector2(from.Position));
}

/// Collects triangles of a stroke.
class StrokeBuilder {
public:
    uint32_t Add(Vector2 position, float z, Color32 tint) {
        m_Vertices.push_back({position, z});
        m_Colors.push_back(tint);
        return static_cast<uint32_t>(m_Vertices.size() - 1);
    }
    void Triangle(uint32_t a, uint32_t b, uint32_t c) { m_Indices.insert(m_Indices.end(), {a, b, c}); }
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }
    /// A fan round a point, from one angle through a sweep (radians), in steps + 1 slices.
    void Fan(const StrokePoint& at, float from, float sweep, int steps) {
        Vector2 center(at.Position);
        uint32_t hub = Add(center, at.Position.z, at.Tint);
        uint32_t previous = 0;
        for (int i = 0; i <= steps + 1; ++i) {
            float angle = from + sweep * static_cast<float>(i) / static_cast<float>(steps + 1);
            uint32_t rim =
                Add(center + at.HalfWidth * Vector2(std::cos(angle), std::sin(angle)), at.Position.z, at.Tint);
            if (i > 0)
                Triangle(hub, previous, rim);
            previous = rim;
        }
    }
    // Moves the lists out, so a builder fills one mesh and is then spent. With nothing added the
    // mesh ends up empty, which is how Rebuild clears a line of fewer than two points.
    void Fill(Mesh& mesh) {
        mesh.Clear();
        mesh.SetVertices(std::move(m_Vertices));
        mesh.SetColors(std::move(m_Colors));
        mesh.SetIndices(std::move(m_Indices));
    }

private:
    std::vector<Vector3> m_Vertices;
    std::vector<Color32> m_Colors;
    std::vector<uint32_t> m_Indices;
};

/// A strip whose corners are mitred: one pair of vertices a point.
void BuildMitred(const std::vector<StrokePoint>& points, bool closed, StrokeBuilder& out) {
    size_t n = points.size();
    std::vector<std::pair<uint32_t, uint32_t>> pairs;
    for (size_t i = 0; i < n; ++i) {
        bool hasPrevious = closed || i > 0, hasNext = closed || i + 1 < n;
        Vector2 in = hasPrevious ? Direction(points[(i + n - 1) % n], points[i]) : Vector2(0.0f);
        Vector2 outward = hasNext ? Direction(points[i], points[(i + 1) % n]) : in;
        if (!hasPrevious)
            in = outward;
        Vector2 normal = Perpendicular(in) + Perpendicular(outward);
        // Where the line turns straight back the two perpendiculars cancel and their sum has no
        // direction, so the incoming segment's side is used.
        normal = glm::length(normal) > MIN_SEGMENT ? glm::normalize(normal) : Perpendicular(in);
        // This is the cosine of half the turn; dividing by it keeps both segments at full width up
        // to the corner. A 90 degree turn gives 0.707, so the corner lies 1.41 half widths out.
        // Beyond 120 degrees, full reversal aside, the floor of 0.5 holds it at 2.
        float along = std::max(glm::dot(normal, Perpendicular(in)), 1 / MITER_LIMIT);
        Vector2 offset = normal * (points[i].HalfWidth / along);
        Vector2 p(points[i].Position);
        pairs.emplace_back(out.Add(p + offset, points[i].Position.z, points[i].Tint),
                           out.Add(p - offset, points[i].Position.z, points[i].Tint));
    }
    for (size_t i = 0; i + 1 < n + (closed ? 1 : 0); ++i) {
        auto [a, b] = pairs[i];
        auto [c, d] = pairs[(i + 1) % n];
        // The corners go round the outline: left, right, then right, left at the next point. With
        // c and d swapped the quad would cross itself.
        out.Quad(a, b, d, c);
    }
}

/// One quad a segment, with a round fan filling each corner.
void BuildRounded(const std::vector<StrokePoint>& points, bool closed, int cornerVertices, StrokeBuilder& out) {
    size_t n = points.size();
    size_t segments = closed ? n : n - 1;
    for (size_t i = 0; i < segments; ++i) {
        const StrokePoint& from = points[i];
        const StrokePoint& to = points[(i + 1) % n];
        Vector2 normal = Perpendicular(Direction(from, to));
        Vector2 a(from.Position), b(to.Position);
        // Segments share no vertices, so a bend leaves a wedge open on its outer side for the fan
        // below. The Add calls may run in any order; each returns its own index, so the winding
        // holds.
        out.Quad(out.Add(a + normal * from.HalfWidth, from.Position.z, from.Tint),
                 out.Add(a - normal * from.HalfWidth, from.Position.z, from.Tint),
                 out.Add(b - normal * to.HalfWidth, to.Position.z, to.Tint),
                 out.Add(b + normal * to.HalfWidth, to.Position.z, to.Tint));
    }
    // Corners get whole discs, so the side and angle of the turn do not matter. The ends of an
    // open line are left to AddCaps. With cornerVertices = 4 a disc has 4 * 2 + 1 = 9 slices of 40
    // degrees.
    for (size_t i = closed ? 0 : 1; i < (closed ? n : n - 1); ++i)
        out.Fan(points[i], 0, 2 * PI, cornerVertices * 2);
}

void AddCaps(const std::vector<StrokePoint>& points, int capVertices, StrokeBuilder& out) {
    Vector2 start = Direction(points[0], points[1]);
    Vector2 end = Direction(points[points.size() - 2], points.back());
    // Each cap is the half disc that faces away from the line.
    out.Fan(points.front(), std::atan2(start.y, start.x) + PI / 2, PI, capVertices);
    // For a line running in +x the start cap sweeps from 90 to 270 degrees and this one from -90
    // to 90, so both meet the stroke's edges.
    out.Fan(points.back(), std::atan2(end.y, end.x) - PI / 2, PI, capVertices);
}

}  // namespace

void LineRenderer::Describe(Schema<LineRenderer>& schema) {
    schema.Base<Renderer>();
    schema.Field("Positions", &LineRenderer::m_Positions);
    schema.Field("UseWorldSpace", &LineRenderer::m_UseWorldSpace);
    schema.Field("Loop", &LineRenderer::m_Loop);
    schema.Field("WidthCurve", &LineRenderer::m_WidthCurve);
    schema.Field("WidthMultiplier", &LineRenderer::m_WidthMultiplier);
    schema.Field("ColorGradient", &LineRenderer::m_Gradient);
    schema.Field("CapVertices", &LineRenderer::m_CapVertices);
    schema.Field("CornerVertices", &LineRenderer::m_CornerVertices);
}

LineRenderer::LineRenderer() : m_Mesh(std::make_shared<Mesh>()) {
    m_Mesh->SetDynamic(true);
}

LineRenderer::~LineRenderer() = default;

void LineRenderer::SetPositions(std::vector<Vector3> positions) {
    m_Positions = std::move(positions);
    MarkDirty();
}

void LineRenderer::SetPosition(size_t index, Vector3 position) {
    if (index >= m_Positions.size())
        return;
    m_Positions[index] = position;
    MarkDirty();
}

void LineRenderer::SetUseWorldSpace(bool world) {
    m_UseWorldSpace = world;
    MarkDirty();
}

void LineRenderer::SetLoop(bool loop) {
    m_Loop = loop;
    MarkDirty();
}

void LineRenderer::SetWidthCurve(AnimationCurve curve) {
    m_WidthCurve = std::move(curve);
    MarkDirty();
}

void LineRenderer::SetWidthMultiplier(float multiplier) {
    m_WidthMultiplier = multiplier;
    MarkDirty();
}

void LineRenderer::SetStartWidth(float width) {
    // Read before the multiplier is reset, because EndWidth includes it. With a curve ending at 1
    // and a multiplier of 3 this is 3, and the new curve carries that 3 itself under a multiplier
    // of 1.
    float end = EndWidth();
    m_WidthMultiplier = 1;
    SetWidthCurve(AnimationCurve::Linear(0, width, 1, end));
}

void LineRenderer::SetEndWidth(float width) {
    float start = StartWidth();
    m_WidthMultiplier = 1;
    SetWidthCurve(AnimationCurve::Linear(0, start, 1, width));
}

void LineRenderer::SetColorGradient(Gradient gradient) {
    m_Gradient = std::move(gradient);
    MarkDirty();
}

void LineRenderer::SetStartColor(const Color& color) {
    // Sampled before SetKeys replaces the gradient. Alpha has its own key list, and keys between
    // the ends are dropped.
    Color end = EndColor();
    m_Gradient.SetKeys({{color, 0}, {end, 1}}, {{color.a, 0}, {end.a, 1}});
    MarkDirty();
}

void LineRenderer::SetEndColor(const Color& color) {
    Color start = StartColor();
    m_Gradient.SetKeys({{start, 0}, {color, 1}}, {{start.a, 0}, {color.a, 1}});
    MarkDirty();
}

void LineRenderer::SetCapVertices(int count) {
    // The lower bound matters to Fan, which divides by steps + 1: a count of -1 would make that
    // zero.
    m_CapVertices = std::clamp(count, 0, MAX_ROUND_VERTICES);
    MarkDirty();
}

void LineRenderer::SetCornerVertices(int count) {
    m_CornerVertices = std::clamp(count, 0, MAX_ROUND_VERTICES);
    MarkDirty();
}

// In both modes the mesh stays in the space of its positions, so a moving node changes this matrix
// and needs no rebuild.
Matrix4 LineRenderer::DrawnMatrix() const {
    return m_UseWorldSpace ? Matrix4(1.0f) : GetNode().LocalToWorld();
}

const Mesh* LineRenderer::DrawnMesh() const {
    if (m_Dirty)
        const_cast<LineRenderer*>(this)->Rebuild();
    return m_Mesh.get();
}

void LineRenderer::Rebuild() {
    m_Dirty = false;
    // Each point is measured against the last one kept, so a run of tiny steps still adds a point
    // once it has gone far enough. Points that differ only in z merge.
    std::vector<Vector3> kept;
    for (const Vector3& p : m_Positions)
        if (kept.empty() || glm::length(Vector2(p) - Vector2(kept.back())) > MIN_SEGMENT)
            kept.push_back(p);
    bool closed = m_Loop && kept.size() >= 3;
    // A last point that repeats the first would give the closing segment no length: A, B, C, A
    // becomes A, B, C.
    if (closed && glm::length(Vector2(kept.front()) - Vector2(kept.back())) <= MIN_SEGMENT)
        kept.pop_back();
    StrokeBuilder builder;
    if (kept.size() < 2) {
        builder.Fill(*m_Mesh);
        return;
    }
    // Width and colour follow the distance along the line, the closing segment included.
    std::vector<float> distance{0};
    for (size_t i = 1; i < kept.size(); ++i)
        distance.push_back(distance.back() + glm::length(Vector2(kept[i]) - Vector2(kept[i - 1])));
    // For (0,0), (3,0), (3,4) the distances are 0, 3 and 7. Open, t runs 0, 0.43, 1. As a loop the
    // total is 12, so t stops at 0.58 and the closing segment blends back to the first point's
    // values.
    float total = distance.back() + (closed ? glm::length(Vector2(kept.front()) - Vector2(kept.back())) : 0);
    std::vector<StrokePoint> points;
    for (size_t i = 0; i < kept.size(); ++i) {
        float t = total > 0 ? distance[i] / total : 0;
        float width = std::max(m_WidthCurve.Evaluate(t) * m_WidthMultiplier, 0.0f);
        points.push_back({kept[i], width / 2, Color32::From(m_Gradient.Evaluate(t))});
    }
    if (m_CornerVertices > 0)
        BuildRounded(points, closed, m_CornerVertices, builder);
    else
        BuildMitred(points, closed, builder);
    if (!closed && m_CapVertices > 0)
        AddCaps(points, m_CapVertices, builder);
    builder.Fill(*m_Mesh);
}

}  // namespace Engine
