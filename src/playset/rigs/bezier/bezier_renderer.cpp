/*
 * Samples a cubic bezier between four control nodes and builds a mesh along it, either as a flat
 * ribbon or as separate tubes joined by round knobs. RebuildMesh() does the full work in a fixed
 * order: sample the curve, allocate the buffers, fill vertices and colours, then show the mesh
 * with its triangles. ManualUpdate() is the cheaper path for a curve that has only moved, and
 * keeps the existing triangles. The knob variant replaces the vertex count, vertex fill, triangles
 * and colours, and these four must agree on one vertex layout. The samples and mesh buffers are
 * shared through m_Ribbon.
 */
#include "playset/rigs/bezier/bezier_renderer.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace KavoPlayset::Bezier {

ENGINE_REGISTER(BezierRenderer, "KavoPlayset.Bezier.BezierRenderer");
ENGINE_REGISTER(KnobAndTubeBezierRenderer, "KavoPlayset.Bezier.KnobAndTubeBezierRenderer");

using Engine::Math::TWO_PI;

using KavoMesh::NormalisedOrZero;
using KavoMesh::RibbonSideOf;

void BezierRenderer::Describe(Engine::Schema<BezierRenderer>& schema) {
    schema.Field("m_UpdateMode", &BezierRenderer::m_UpdateMode);
    schema.Field("m_SampleCount", &BezierRenderer::m_SampleCount);
    schema.Field("m_StartPoint", &BezierRenderer::m_StartPoint);
    schema.Field("m_StartControl", &BezierRenderer::m_StartControl);
    schema.Field("m_EndControl", &BezierRenderer::m_EndControl);
    schema.Field("m_EndPoint", &BezierRenderer::m_EndPoint);
    schema.Field("m_ThicknessMode", &BezierRenderer::m_ThicknessMode);
    schema.Field("m_ConstantThickness", &BezierRenderer::m_ConstantThickness);
    schema.Field("m_LinearThickness", &BezierRenderer::m_LinearThickness);
    schema.Field("m_ThicknessCurve", &BezierRenderer::m_ThicknessCurve);
    schema.Field("m_SharedMaterial", &BezierRenderer::m_SharedMaterial);
    schema.Field("m_ColourMode", &BezierRenderer::m_ColourMode);
    schema.Field("m_ConstantColour", &BezierRenderer::m_ConstantColour);
    schema.Field("m_ColourGradient", &BezierRenderer::m_ColourGradient);
    schema.Field("m_ColourIsDynamic", &BezierRenderer::m_ColourIsDynamic);
}

void BezierRenderer::SetControlNodes(Engine::Node* start, Engine::Node* startControl, Engine::Node* endControl,
                                     Engine::Node* end) {
    m_StartPoint = start;
    m_StartControl = startControl;
    m_EndControl = endControl;
    m_EndPoint = end;
}

Engine::Node& BezierRenderer::AddControlPoint(const std::string& name, Engine::Vector3 offset) {
    return KavoMesh::AddCurveControlNode(GetNode(), name, offset);
}

void BezierRenderer::MenuAddControlPoints() {
    KavoMesh::AddMissingCurveControlNodes(*this);
}

std::vector<Engine::Vector3>& BezierRenderer::CurvePoints() {
    return m_Ribbon.Points(m_SampleCount);
}

std::vector<Engine::Vector3>& BezierRenderer::CurveTangents() {
    return m_Ribbon.Tangents(m_SampleCount);
}

// Two vertices per sample, one on each edge of the ribbon.
int BezierRenderer::VertexCount() {
    return 2 * static_cast<int>(CurvePoints().size());
}

std::array<Engine::Vector3, 4> BezierRenderer::ControlPoints() const {
    return KavoMesh::CurveControlPoints(Transform(), {StartPoint(), StartControl(), EndControl(), EndPoint()});
}

KavoMesh::RibbonWidth BezierRenderer::Width() const {
    return {m_ThicknessMode, m_ConstantThickness, m_LinearThickness, &m_ThicknessCurve};
}

KavoMesh::RibbonColours BezierRenderer::Colours() const {
    return {m_ColourMode, m_ConstantColour, &m_ColourGradient};
}

// Worked out from the control nodes at each call, not from the stored samples, so it follows moved
// nodes even when the mesh has not been updated.
Engine::Vector3 BezierRenderer::PointAt(float t) const {
    auto [p0, p1, p2, p3] = ControlPoints();
    return KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
}

// The length is left as it comes; only the tangents stored by UpdateCurveData() are normalised.
Engine::Vector3 BezierRenderer::TangentAt(float t) const {
    auto [p0, p1, p2, p3] = ControlPoints();
    return KavoUtils::MathUtil::BezierTangent(p0, p1, p2, p3, t);
}

BezierRenderer::PathEnumerator BezierRenderer::GetPointsEnumerator() const {
    return PathEnumerator(*this, m_SampleCount);
}

BezierRenderer::PathEnumerator BezierRenderer::GetPointsEnumerator(int count) const {
    return PathEnumerator(*this, count);
}

BezierRenderer::PathEnumerator BezierRenderer::GetPointsEnumerator(int count, Engine::Vector2 range) const {
    return PathEnumerator(*this, count, range);
}

// Two samples are the least that make a segment, and all four control nodes have to be set.
bool BezierRenderer::IsCurveInputValid() const {
    return m_SampleCount > 1 && StartPoint() && StartControl() && EndControl() && EndPoint();
}

float BezierRenderer::SampleStep() {
    return m_Ribbon.SampleStep(m_SampleCount);
}

float BezierRenderer::HalfWidthAt(float t) const {
    return Width().HalfAt(t);
}

// Refreshes the stored points and tangents that the vertex fill reads, so it has to run before
// UpdateMeshVertices().
void BezierRenderer::UpdateCurveData() {
    std::array<Engine::Vector3, 4> control = ControlPoints();
    auto [p0, p1, p2, p3] = control;
    m_Ribbon.Sample(control, m_SampleCount, [&](size_t, float t) {
        return NormalisedOrZero(KavoUtils::MathUtil::BezierTangent(p0, p1, p2, p3, t));
    });
}

// The only place that allocates buffers and hands over triangles. A change of sample count, knob
// vertex count or colour mode therefore needs a call here; ManualUpdate() is not enough.
void BezierRenderer::RebuildMesh() {
    m_Ribbon.Reset();
    // Without a curve there is nothing to sample, and one sample would space the rest by 1 / 0.
    if (!IsCurveInputValid())
        return;

    UpdateCurveData();
    // Sized by VertexCount() before anything is filled; colours are asked for only when the mode
    // uses them.
    m_Ribbon.Allocate(static_cast<size_t>(VertexCount()), m_ColourMode != ColourMode::None);
    UpdateMeshVertices();
    UpdateMeshColours();
    m_Ribbon.Show(GetNode(), BuildTriangles(), m_SharedMaterial);
}

void BezierRenderer::UpdateMeshVertices() {
    m_Ribbon.FillStrip(m_SampleCount, Width());
}

std::vector<uint32_t> BezierRenderer::BuildTriangles() {
    return KavoMesh::BezierRibbon::StripTriangles(CurvePoints().size());
}

void BezierRenderer::UpdateMeshColours() {
    m_Ribbon.FillStripColours(m_SampleCount, Colours());
}

void BezierRenderer::UpdateMesh() {
    m_Ribbon.Refresh();
}

// Moves the existing vertices to the curve's present shape. Colours are refilled only when marked
// dynamic, as moving the control nodes does not change them.
void BezierRenderer::ManualUpdate() {
    if (!IsCurveInputValid())
        return;
    UpdateCurveData();
    UpdateMeshVertices();
    if (m_ColourIsDynamic)
        UpdateMeshColours();
    UpdateMesh();
}

// Continuous stays enabled, so OnUpdate() goes on following the control nodes. Once builds the
// mesh and then disables the component, which stops further updates. Manual builds nothing, so a
// mesh appears only after something calls RebuildMesh().
void BezierRenderer::OnStart() {
    switch (m_UpdateMode) {
        case UpdateMode::Continuous:
            RebuildMesh();
            break;
        case UpdateMode::Once:
            RebuildMesh();
            ManualUpdate();
            SetEnabled(false);
            break;
        case UpdateMode::Manual:
            SetEnabled(false);
            break;
    }
}

void BezierRenderer::OnUpdate() {
    ManualUpdate();
}

void KnobAndTubeBezierRenderer::Describe(Engine::Schema<KnobAndTubeBezierRenderer>& schema) {
    schema.Base<BezierRenderer>();
    schema.Field("m_KnobVertCount", &KnobAndTubeBezierRenderer::m_KnobVertCount);
}

// Each sample has a knob of one centre and k rim vertices, and each sample but the last also has
// four tube corners, which makes n * (k + 5) - 4 in all. With n = 3 and k = 8 that is 13 + 22 =
// 35: two tubes of 4 and three knobs of 9. UpdateMeshVertices() writes by index up to this count,
// so the two must change together.
int KnobAndTubeBezierRenderer::VertexCount() {
    int n = static_cast<int>(CurvePoints().size());
    int k = m_KnobVertCount;
    return n >= 3 ? (k + 5) * (n - 2) + 2 * k + 6 : 2 * k + 6;
}

// Writes, for each sample, the four corners of the tube to the next sample, then the knob's
// centre, then its rim. BuildTriangles() counts through the same order.
void KnobAndTubeBezierRenderer::UpdateMeshVertices() {
    if (!HasMeshVertices())
        return;
    std::vector<Engine::Vector3>& points = CurvePoints();
    std::vector<Engine::Vector3>& vertices = MeshVertices();
    size_t n = points.size();
    float step = SampleStep();
    Engine::Vector3 side{0.0f, 1.0f, 0.0f};  // until the first tube gives one
    size_t v = 0;
    for (size_t i = 0; i < n; ++i) {
        float half = HalfWidthAt(static_cast<float>(i) * step);
        // The last sample has no tube after it, so its knob keeps the side of the tube before it.
        if (i + 1 < n) {
            // The chord between the samples, not the curve's tangent, sets the tube's sides.
            side = RibbonSideOf(NormalisedOrZero(points[i + 1] - points[i]));
            // Each end takes the width at its own sample, so a tube tapers with the thickness.
            // Neighbouring tubes do not share corners, since their sides point different ways
            // where the curve bends; the knob covers the joint.
            float nextHalf = HalfWidthAt(static_cast<float>(i + 1) * step);
            vertices[v++] = points[i] + half * side;
            vertices[v++] = points[i] - half * side;
            vertices[v++] = points[i + 1] + nextHalf * side;
            vertices[v++] = points[i + 1] - nextHalf * side;
        }
        vertices[v++] = points[i];
        // The rim starts in the direction of the tube's side, so its first vertex lines up with
        // the tube's first corner.
        float start = std::atan2(side.y, side.x);
        for (int j = 0; j < m_KnobVertCount; ++j) {
            // Spaces the rim evenly without repeating the first vertex at the end: 8 vertices
            // stand 45 degrees apart, from 0 to 315 past the start.
            float angle = start + static_cast<float>(j) * TWO_PI / static_cast<float>(m_KnobVertCount);
            vertices[v++] = points[i] + half * Engine::Vector3(std::cos(angle), std::sin(angle), 0.0f);
        }
    }
}

// Walks the samples with b as the index of the next unused vertex, in step with v in
// UpdateMeshVertices().
std::vector<uint32_t> KnobAndTubeBezierRenderer::BuildTriangles() {
    uint32_t n = static_cast<uint32_t>(CurvePoints().size());
    uint32_t k = static_cast<uint32_t>(m_KnobVertCount);
    std::vector<uint32_t> triangles;
    // Room for two tube triangles and k knob triangles per sample. The last sample has no tube, so
    // this is 6 indices more than needed: with n = 3 and k = 8, 90 reserved and 84 used.
    triangles.reserve(3 * n * (k + 2));
    uint32_t b = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i + 1 < n) {
            // Corners b and b + 1 are the two sides at this sample, b + 2 and b + 3 those at the
            // next; the two triangles share the edge from b + 1 to b + 2.
            triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
            b += 4;
        }
        // The knob is a fan around its centre c, with the rim at c + 1 to c + k.
        uint32_t c = b;
        for (uint32_t j = 0; j + 1 < k; ++j)
            triangles.insert(triangles.end(), {c + j + 1, c, c + j + 2});
        // The loop joins neighbouring rim vertices only; this last triangle closes the circle from
        // c + k back to c + 1.
        triangles.insert(triangles.end(), {c + k, c, c + 1});
        // Steps over the centre and the k rim vertices to the next sample's first vertex.
        b = c + 1 + k;
    }
    return triangles;
}

// The whole shape gets one colour: in gradient mode that is the gradient's value at 0, and the
// rest of the gradient has no effect.
void KnobAndTubeBezierRenderer::UpdateMeshColours() {
    if (!HasMeshColours())
        return;
    Engine::Color colour = Colour() == ColourMode::Gradient ? ColourGradient().Evaluate(0.0f) : ConstantColour();
    if (Colour() != ColourMode::None)
        std::fill(MeshColours().begin(), MeshColours().end(), Engine::Color32::From(colour));
}

}  // namespace KavoPlayset::Bezier
