/*
 * Turns a cubic curve into a flat strip mesh. Sample fills the points and tangents, FillStrip sets
 * a pair of vertices beside each point, and Show puts the mesh on a new child node. Allocate has
 * to come before FillStrip and Show, with two vertices for each sample. When the curve moves,
 * sampling and filling again and then calling Refresh updates the same mesh. The sample count is
 * fixed by the first call that asks for points and holds until Reset.
 */
#include "animation/ribbon/bezier_ribbon.h"

#include <algorithm>

#include "foundation/math/math_util.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace KavoMesh {

constexpr const char* MESH_NAME = "Dynamic Curve Mesh";
constexpr const char* MESH_OBJECT_NAME = "Mesh";
// A hair deeper than the renderer's own node, so that the ribbon never ties with a sibling drawn at its depth.
constexpr float MESH_DEPTH_SCALE = 1.001f;

float RibbonWidth::HalfAt(float t) const {
    switch (Mode) {
        case RibbonThickness::Linear:
            // Interpolates the full widths, then halves: ends of 2 and 4 give 3 at t = 0.5, so the
            // result is 1.5.
            return Engine::Math::Lerp(Linear.x, Linear.y, t) * 0.5f;
        case RibbonThickness::Curve:
            // Already a half width, so it isn't halved again. A missing curve gives zero, which
            // folds the ribbon onto its centre line.
            return Curve ? Curve->Evaluate(t) : 0.0f;
        case RibbonThickness::Constant:
        default:
            return Constant * 0.5f;
    }
}

std::array<Engine::Vector3, 4> CurveControlPoints(const Engine::Node& frame,
                                                  const std::array<Engine::Node*, 4>& nodes) {
    std::array<Engine::Vector3, 4> points{};
    for (size_t i = 0; i < points.size(); ++i)
        if (nodes[i])
            points[i] = frame.InverseTransformPoint(nodes[i]->Position());
    return points;
}

Engine::Vector2 OrderedCurveRange(Engine::Vector2 range) {
    float a = Engine::Math::Clamp01(range.x);
    float b = Engine::Math::Clamp01(range.y);
    // A range of (0.8, -0.5) is clamped to 0.8 and 0, then swapped to (0, 0.8).
    return b < a ? Engine::Vector2(b, a) : Engine::Vector2(a, b);
}

float CurveRangeParameter(int index, int count, Engine::Vector2 range) {
    // A single point stands at the start of the range rather than at 0 / 0.
    float share = count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f;
    // Index 1 of 5 over (0.2, 0.6) has a share of 0.25 and gives 0.3. The clamp keeps an index
    // outside the count within the range, such as an enumerator's -1 before its first step.
    return Engine::Math::Lerp(range.x, range.y, Engine::Math::Clamp01(share));
}

Engine::Node& AddCurveControlNode(Engine::Node& parent, const std::string& name, Engine::Vector3 offset) {
    Engine::Node& node = Engine::Node::Create(name, &parent);
    node.SetLocalPosition(offset);
    // The first component is w, so this is the identity rotation.
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    return node;
}

Engine::Vector3 RibbonSideOf(const Engine::Vector3& direction) {
    // Travel along (1, 0) gives (0, -1). The z part is dropped, so the result has the direction's
    // length only when the direction lies in the plane.
    return {direction.y, -direction.x, 0.0f};
}

Engine::Vector3 NormalisedOrZero(const Engine::Vector3& v) {
    float length = glm::length(v);
    // A zero vector would otherwise be divided by zero and spread NaN into the vertices.
    return length > 0.0f ? v / length : Engine::Vector3(0.0f);
}

std::vector<Engine::Vector3>& BezierRibbon::Points(int sampleCount) {
    // A flag and not a test for an empty list, so that a count of zero is remembered too. Once it
    // is set, a different sampleCount changes nothing until Reset.
    if (!m_HasPoints) {
        size_t count = static_cast<size_t>(std::max(sampleCount, 0));
        m_Points.assign(count, Engine::Vector3(0.0f));
        m_Tangents.assign(count, Engine::Vector3(0.0f));
        m_HasPoints = true;
    }
    return m_Points;
}

std::vector<Engine::Vector3>& BezierRibbon::Tangents(int sampleCount) {
    // Called for its sizing, which covers both lists.
    Points(sampleCount);
    return m_Tangents;
}

float BezierRibbon::SampleStep(int sampleCount) {
    // Five samples have four gaps, so the step is 0.25. It comes from the stored list's size, not
    // directly from the argument.
    return 1.0f / static_cast<float>(Points(sampleCount).size() - 1);
}

void BezierRibbon::Sample(const std::array<Engine::Vector3, 4>& control, int sampleCount,
                          const std::function<Engine::Vector3(size_t, float)>& tangentAt) {
    const auto& [p0, p1, p2, p3] = control;
    std::vector<Engine::Vector3>& points = Points(sampleCount);
    float step = SampleStep(sampleCount);
    float t = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
        // Stored as returned, so tangentAt has to give unit length: FillStrip multiplies it by the
        // half width.
        m_Tangents[i] = tangentAt(i, t);
        t += step;  // accumulated, as the samples have always been spaced
    }
}

void BezierRibbon::Reset() {
    // Destroyed while m_MeshObject still refers to it; the reference is dropped afterwards.
    if (Engine::Node* old = m_MeshObject.Get())
        Engine::Node::Destroy(*old);
    m_Mesh.reset();
    m_MeshObject.Reset();
    m_Vertices.clear();
    m_HasVertices = false;
    m_Colours.clear();
    m_HasColours = false;
    m_Tangents.clear();
    m_MeshRenderer.Reset();
    m_Points.clear();
    m_HasPoints = false;
}

void BezierRibbon::Allocate(size_t vertexCount, bool coloured) {
    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetName(MESH_NAME);
    m_Mesh->SetDynamic(true);
    m_Vertices.assign(vertexCount, Engine::Vector3(0.0f));
    m_HasVertices = true;
    // An uncoloured call leaves earlier colours and their flag in place, so Reset has to come
    // first when a ribbon stops being coloured.
    if (coloured) {
        m_Colours.assign(vertexCount, Engine::Color32{});
        m_HasColours = true;
    }
}

void BezierRibbon::Show(Engine::Node& parent, std::vector<uint32_t> triangles,
                        const std::shared_ptr<Engine::Material>& material) {
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_Vertices);
    m_Mesh->SetIndices(std::move(triangles));
    if (m_HasColours)
        m_Mesh->SetColors(m_Colours);
    m_Mesh->RecalculateBounds();

    // Each call adds a new child and leaves an earlier one standing, so Reset comes before showing
    // a ribbon again.
    Engine::Node& meshNode = Engine::Node::Create(MESH_OBJECT_NAME, &parent);
    meshNode.SetLocalPosition(Engine::Vector3(0.0f));
    meshNode.SetLocalScale({1.0f, 1.0f, MESH_DEPTH_SCALE});
    meshNode.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    auto& renderer = meshNode.AddComponent<Engine::MeshRenderer>();
    renderer.SetShadowCasting(Engine::ShadowCasting::Off);
    renderer.SetReceiveShadows(false);
    renderer.SetSharedMaterial(material);
    // The renderer shows the mesh held here, which is why Refresh needs no new node.
    renderer.SetMesh(m_Mesh);
    m_MeshRenderer = &renderer;
    m_MeshObject = &meshNode;
}

void BezierRibbon::Refresh() {
    if (!m_Mesh)
        return;
    // The triangles are not set again, so the number of vertices has to stay as it was in Show.
    m_Mesh->AssignVertices(m_Vertices);
    if (m_HasColours)
        m_Mesh->AssignColors(m_Colours);
    m_Mesh->RecalculateBounds();
}

void BezierRibbon::FillStrip(int sampleCount, const RibbonWidth& width) {
    if (!m_HasVertices)
        return;
    std::vector<Engine::Vector3>& points = Points(sampleCount);
    float step = SampleStep(sampleCount);
    for (size_t i = 0; i < points.size(); ++i) {
        // Here t is the index times the step, while Sample adds the step up, so the two may differ
        // by rounding.
        float half = width.HalfAt(static_cast<float>(i) * step);
        Engine::Vector3 side = RibbonSideOf(m_Tangents[i]) * half;
        // The right side goes to the even index and the left to the odd one, the layout
        // StripTriangles relies on. Sample 3 fills vertices 6 and 7.
        m_Vertices[2 * i] = points[i] + side;
        m_Vertices[2 * i + 1] = points[i] - side;
    }
}

void BezierRibbon::FillStripColours(int sampleCount, const RibbonColours& colours) {
    if (!m_HasColours)
        return;
    // With mode None, or a gradient mode without a gradient, the colours keep their present
    // values.
    if (colours.Mode == RibbonColouring::Constant) {
        std::fill(m_Colours.begin(), m_Colours.end(), Engine::Color32::From(colours.Constant));
    } else if (colours.Mode == RibbonColouring::Gradient && colours.Gradient) {
        float step = SampleStep(sampleCount);
        // Bounded by the colour array, taking a pair at a time to match the strip's vertices.
        for (size_t i = 0; 2 * i + 1 < m_Colours.size(); ++i) {
            Engine::Color32 colour = Engine::Color32::From(colours.Gradient->Evaluate(static_cast<float>(i) * step));
            m_Colours[2 * i] = colour;
            m_Colours[2 * i + 1] = colour;
        }
    }
}

std::vector<uint32_t> BezierRibbon::StripTriangles(size_t samples) {
    // The test keeps the unsigned subtraction from wrapping round when there are no samples.
    uint32_t segments = samples > 0 ? static_cast<uint32_t>(samples) - 1 : 0;
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * segments);
    for (uint32_t k = 0; k < segments; ++k) {
        uint32_t b = 2 * k;
        // For k = 1 this adds (2, 3, 4) and (4, 3, 5). The second triangle starts from the shared
        // edge reversed, so both wind the same way.
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
    }
    return triangles;
}

}  // namespace KavoMesh
