/*
 * Draws a ribbon along a cubic curve and keeps it in step with four control nodes. RebuildMesh
 * samples the curve, allocates the buffers, fills them and shows the mesh; ManualUpdate then
 * refills the same buffers without allocating. The start routine picks between these by update
 * mode. Samples, vertices, colours and mesh all live in m_Ribbon, so the order sample, vertices,
 * mesh matters in both paths.
 */
#include "pudlet/puppet/bezier_renderer.h"

#include "foundation/math/math_util.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(BezierRenderer, "Pudlet.Utils.BezierRenderer");

// Parameter step of the tangents' finite difference.
constexpr float TANGENT_STEP = 0.01f;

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
    // Writes the members directly, so a subclass's overrides of the virtual setters are not
    // called.
    m_StartPoint = start;
    m_StartControl = startControl;
    m_EndControl = endControl;
    m_EndPoint = end;
}

Engine::Node& BezierRenderer::AddControlPoint(const std::string& name, Engine::Vector3 offset) {
    // Sets none of the four curve references; the new node shapes the curve only once it is passed
    // to a setter.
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

std::array<Engine::Vector3, 4> BezierRenderer::ControlPoints() const {
    // The order is that of the cubic's p0 to p3. The nodes come from the virtual getters, so a
    // subclass can supply them from elsewhere.
    return KavoMesh::CurveControlPoints(Transform(), {StartPoint(), StartControl(), EndControl(), EndPoint()});
}

KavoMesh::RibbonWidth BezierRenderer::Width() const {
    // Holds a pointer to this renderer's thickness curve, so the result must not outlive the
    // renderer. Colours does the same with the gradient.
    return {m_ThicknessMode, m_ConstantThickness, m_LinearThickness, &m_ThicknessCurve};
}

KavoMesh::RibbonColours BezierRenderer::Colours() const {
    return {m_ColourMode, m_ConstantColour, &m_ColourGradient};
}

Engine::Vector3 BezierRenderer::PointAt(float t) const {
    // Reads and converts all four nodes on every call, which UpdateCurveData pays again for each
    // sample's tangent.
    auto [p0, p1, p2, p3] = ControlPoints();
    return KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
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

bool BezierRenderer::IsCurveInputValid() const {
    // Two samples are the least that can form a quad. RebuildMesh and ManualUpdate test this
    // before they sample; UpdateCurveData itself does not.
    return m_SampleCount > 1 && StartPoint() && StartControl() && EndControl() && EndPoint();
}

float BezierRenderer::SampleStep() {
    return m_Ribbon.SampleStep(m_SampleCount);
}

float BezierRenderer::HalfWidthAt(float t) const {
    return Width().HalfAt(t);
}

void BezierRenderer::UpdateCurveData() {
    std::vector<Engine::Vector3>& points = CurvePoints();
    // The callback reads points[i], so it depends on sample i being stored before its tangent is
    // requested. Both differences point towards the end of the curve, so the ribbon's sides do not
    // swap after the first sample.
    m_Ribbon.Sample(ControlPoints(), m_SampleCount, [&](size_t i, float t) {
        // Forward at the first sample, backward at every later one, through the live control nodes.
        return KavoMesh::NormalisedOrZero(i == 0 ? PointAt(t + TANGENT_STEP) - points[0]
                                                 : points[i] - PointAt(t - TANGENT_STEP));
    });
}

void BezierRenderer::RebuildMesh() {
    // Comes before the validity check, so the ribbon is reset even when there is no curve to
    // build.
    m_Ribbon.Reset();
    // Without a curve there is nothing to sample, and one sample would space the rest by 1 / 0.
    if (!IsCurveInputValid())
        return;

    // The samples must exist first, since the vertex count, the strip and its triangles are taken
    // from them. The default 24 samples give 48 vertices and 23 quads.
    UpdateCurveData();
    // Always two vertices a sample: this ribbon has no jointed variant.
    m_Ribbon.Allocate(2 * CurvePoints().size(), m_ColourMode != ColourMode::None);
    UpdateMeshVertices();
    UpdateMeshColours();
    m_Ribbon.Show(GetNode(), KavoMesh::BezierRibbon::StripTriangles(CurvePoints().size()), m_SharedMaterial);
}

void BezierRenderer::UpdateMeshVertices() {
    m_Ribbon.FillStrip(m_SampleCount, Width());
}

void BezierRenderer::UpdateMeshColours() {
    m_Ribbon.FillStripColours(m_SampleCount, Colours());
}

void BezierRenderer::UpdateMesh() {
    m_Ribbon.Refresh();
}

void BezierRenderer::ManualUpdate() {
    // With a control node missing, the refresh is skipped and the ribbon's buffers stay as they
    // were.
    if (!IsCurveInputValid())
        return;
    UpdateCurveData();
    UpdateMeshVertices();
    // With this flag off, a colour set after the build does not show through this refresh; it
    // needs a rebuild or a call to UpdateMeshColours and then UpdateMesh.
    if (m_ColourIsDynamic)
        UpdateMeshColours();
    UpdateMesh();
}

void BezierRenderer::OnStart() {
    StartRoutine(StartAsync());
}

Engine::Routine BezierRenderer::StartAsync() {
    // The mode is read here once, at the start. A component that starts in Manual gets no routine
    // later when its mode changes, so its owner must call RebuildMesh and then ManualUpdate.
    switch (m_UpdateMode) {
        case UpdateMode::Continuous:
            RebuildMesh();
            // Switched to another mode, the routine ends for good.
            while (m_UpdateMode == UpdateMode::Continuous) {
                // Runs before the wait, so the first refresh falls in the same frame as the
                // rebuild.
                ManualUpdate();
                co_await Engine::NextFrame();
            }
            break;
        // The ribbon keeps this shape when the control nodes move later, until ManualUpdate or
        // RebuildMesh is called from outside.
        case UpdateMode::Once:
            RebuildMesh();
            ManualUpdate();
            break;
        case UpdateMode::Manual:
            break;
    }
}

}  // namespace Pudlet::Utils
