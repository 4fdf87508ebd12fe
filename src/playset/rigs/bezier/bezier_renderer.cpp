#include "playset/rigs/bezier/bezier_renderer.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/math_util.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Bezier {

ENGINE_REGISTER(BezierRenderer, "KavoPlayset.Bezier.BezierRenderer");
ENGINE_REGISTER(KnobAndTubeBezierRenderer, "KavoPlayset.Bezier.KnobAndTubeBezierRenderer");

constexpr const char* MESH_NAME = "Dynamic Curve Mesh";
constexpr const char* MESH_OBJECT_NAME = "Mesh";
// A hair deeper than the renderer's own node, so that the ribbon never ties with a sibling drawn at its depth.
constexpr float MESH_DEPTH_SCALE = 1.001f;
constexpr float TWO_PI = 6.28318530717959f;

namespace {

// The side of the direction of travel: (0, 0, -1) crossed with it, to the right when x points right and y up.
Engine::Vector3 SideOf(const Engine::Vector3& direction) {
    return {direction.y, -direction.x, 0.0f};
}

Engine::Vector3 Normalised(const Engine::Vector3& v) {
    float length = glm::length(v);
    return length > 0.0f ? v / length : Engine::Vector3(0.0f);
}

}  // namespace

BezierRenderer::PathEnumerator::PathEnumerator(const BezierRenderer& path, int count) : Count(count), Path(&path) {}

BezierRenderer::PathEnumerator::PathEnumerator(const BezierRenderer& path, int count, Engine::Vector2 range)
    : Count(count), Path(&path) {
    float a = Engine::Math::Clamp01(range.x);
    float b = Engine::Math::Clamp01(range.y);
    Range = b < a ? Engine::Vector2(b, a) : Engine::Vector2(a, b);
}

bool BezierRenderer::PathEnumerator::MoveNext() {
    ++Index;
    return Index < Count;
}

Engine::Vector3 BezierRenderer::PathEnumerator::Current() const {
    // A single point stands at the start of the range rather than at 0 / 0.
    float share = Count > 1 ? static_cast<float>(Index) / static_cast<float>(Count - 1) : 0.0f;
    float t = Engine::Math::Lerp(Range.x, Range.y, Engine::Math::Clamp01(share));
    return Path->PointAt(t);
}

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
    Engine::Node& node = Engine::Node::Create(name, &GetNode());
    node.SetLocalPosition(offset);
    node.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    node.SetLocalScale(Engine::Vector3(1.0f));
    return node;
}

void BezierRenderer::MenuAddControlPoints() {
    if (!StartPoint())
        SetStartPoint(&AddControlPoint("Start", {-2.0f, 0.0f, 0.0f}));
    if (!StartControl())
        SetStartControl(&AddControlPoint("Start Control", {-1.0f, 1.0f, 0.0f}));
    if (!EndControl())
        SetEndControl(&AddControlPoint("End Control", {1.0f, 1.0f, 0.0f}));
    if (!EndPoint())
        SetEndPoint(&AddControlPoint("End", {2.0f, 0.0f, 0.0f}));
}

std::vector<Engine::Vector3>& BezierRenderer::CurvePoints() {
    if (!m_HasCurveData) {
        int count = std::max(m_SampleCount, 0);
        m_CurvePoints.assign(static_cast<size_t>(count), Engine::Vector3(0.0f));
        m_CurveTangents.assign(static_cast<size_t>(count), Engine::Vector3(0.0f));
        m_HasCurveData = true;
    }
    return m_CurvePoints;
}

std::vector<Engine::Vector3>& BezierRenderer::CurveTangents() {
    CurvePoints();
    return m_CurveTangents;
}

int BezierRenderer::VertexCount() {
    return 2 * static_cast<int>(CurvePoints().size());
}

std::array<Engine::Vector3, 4> BezierRenderer::ControlPoints() const {
    std::array<Engine::Vector3, 4> points{};
    Engine::Node* nodes[] = {StartPoint(), StartControl(), EndControl(), EndPoint()};
    Engine::Node& own = Transform();
    for (size_t i = 0; i < points.size(); ++i)
        if (nodes[i])
            points[i] = own.InverseTransformPoint(nodes[i]->Position());
    return points;
}

Engine::Vector3 BezierRenderer::PointAt(float t) const {
    auto [p0, p1, p2, p3] = ControlPoints();
    return KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
}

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

bool BezierRenderer::IsCurveInputValid() const {
    return m_SampleCount > 1 && StartPoint() && StartControl() && EndControl() && EndPoint();
}

float BezierRenderer::SampleStep() {
    return 1.0f / static_cast<float>(CurvePoints().size() - 1);
}

float BezierRenderer::HalfWidthAt(float t) const {
    switch (m_ThicknessMode) {
        case ThicknessMode::Linear:
            return Engine::Math::Lerp(m_LinearThickness.x, m_LinearThickness.y, t) * 0.5f;
        case ThicknessMode::Curve:
            return m_ThicknessCurve.Evaluate(t);
        case ThicknessMode::Constant:
        default:
            return m_ConstantThickness * 0.5f;
    }
}

void BezierRenderer::UpdateCurveData() {
    auto [p0, p1, p2, p3] = ControlPoints();
    std::vector<Engine::Vector3>& points = CurvePoints();
    float step = SampleStep();
    float t = 0.0f;
    for (size_t i = 0; i < points.size(); ++i) {
        points[i] = KavoUtils::MathUtil::Bezier(p0, p1, p2, p3, t);
        m_CurveTangents[i] = Normalised(KavoUtils::MathUtil::BezierTangent(p0, p1, p2, p3, t));
        t += step;  // accumulated, as the samples have always been spaced
    }
}

void BezierRenderer::RebuildMesh() {
    if (Engine::Node* old = m_MeshGameObject.Get())
        Engine::Node::Destroy(*old);
    m_Mesh.reset();
    m_MeshGameObject.Reset();
    m_MeshVertices.clear();
    m_HasMeshVertices = false;
    m_MeshColours.clear();
    m_HasMeshColours = false;
    m_CurveTangents.clear();
    m_MeshRenderer.Reset();
    m_CurvePoints.clear();
    m_HasCurveData = false;
    // Without a curve there is nothing to sample, and one sample would space the rest by 1 / 0.
    if (!IsCurveInputValid())
        return;

    UpdateCurveData();
    m_Mesh = std::make_shared<Engine::Mesh>();
    m_Mesh->SetName(MESH_NAME);
    m_Mesh->SetDynamic(true);
    m_MeshVertices.assign(static_cast<size_t>(VertexCount()), Engine::Vector3(0.0f));
    m_HasMeshVertices = true;
    if (m_ColourMode != ColourMode::None) {
        m_MeshColours.assign(m_MeshVertices.size(), Engine::Color32{});
        m_HasMeshColours = true;
    }
    UpdateMeshVertices();
    UpdateMeshColours();
    std::vector<uint32_t> triangles = BuildTriangles();
    m_Mesh->Clear();
    m_Mesh->SetVertices(m_MeshVertices);
    m_Mesh->SetIndices(std::move(triangles));
    if (m_HasMeshColours)
        m_Mesh->SetColors(m_MeshColours);
    m_Mesh->RecalculateBounds();

    Engine::Node& meshNode = Engine::Node::Create(MESH_OBJECT_NAME, &GetNode());
    meshNode.SetLocalPosition(Engine::Vector3(0.0f));
    meshNode.SetLocalScale({1.0f, 1.0f, MESH_DEPTH_SCALE});
    meshNode.SetLocalRotation(Engine::Quaternion(1.0f, 0.0f, 0.0f, 0.0f));
    auto& renderer = meshNode.AddComponent<Engine::MeshRenderer>();
    renderer.SetSharedMaterial(m_SharedMaterial);
    renderer.SetMesh(m_Mesh);
    m_MeshRenderer = &renderer;
    m_MeshGameObject = &meshNode;
}

void BezierRenderer::UpdateMeshVertices() {
    if (!m_HasMeshVertices)
        return;
    std::vector<Engine::Vector3>& points = CurvePoints();
    float step = SampleStep();
    for (size_t i = 0; i < points.size(); ++i) {
        float half = HalfWidthAt(static_cast<float>(i) * step);
        Engine::Vector3 side = SideOf(m_CurveTangents[i]) * half;
        m_MeshVertices[2 * i] = points[i] + side;
        m_MeshVertices[2 * i + 1] = points[i] - side;
    }
}

std::vector<uint32_t> BezierRenderer::BuildTriangles() {
    uint32_t segments = static_cast<uint32_t>(CurvePoints().size()) - 1;
    std::vector<uint32_t> triangles;
    triangles.reserve(6 * segments);
    for (uint32_t k = 0; k < segments; ++k) {
        uint32_t b = 2 * k;
        triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
    }
    return triangles;
}

void BezierRenderer::UpdateMeshColours() {
    if (!m_HasMeshColours)
        return;
    if (m_ColourMode == ColourMode::Constant) {
        std::fill(m_MeshColours.begin(), m_MeshColours.end(), Engine::Color32::From(m_ConstantColour));
    } else if (m_ColourMode == ColourMode::Gradient) {
        float step = SampleStep();
        for (size_t i = 0; 2 * i + 1 < m_MeshColours.size(); ++i) {
            Engine::Color32 colour = Engine::Color32::From(m_ColourGradient.Evaluate(static_cast<float>(i) * step));
            m_MeshColours[2 * i] = colour;
            m_MeshColours[2 * i + 1] = colour;
        }
    }
}

void BezierRenderer::UpdateMesh() {
    if (!m_Mesh)
        return;
    m_Mesh->AssignVertices(m_MeshVertices);
    if (m_HasMeshColours)
        m_Mesh->AssignColors(m_MeshColours);
    m_Mesh->RecalculateBounds();
}

void BezierRenderer::ManualUpdate() {
    if (!IsCurveInputValid())
        return;
    UpdateCurveData();
    UpdateMeshVertices();
    if (m_ColourIsDynamic)
        UpdateMeshColours();
    UpdateMesh();
}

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

int KnobAndTubeBezierRenderer::VertexCount() {
    int n = static_cast<int>(CurvePoints().size());
    int k = m_KnobVertCount;
    return n >= 3 ? (k + 5) * (n - 2) + 2 * k + 6 : 2 * k + 6;
}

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
        if (i + 1 < n) {
            // The chord between the samples, not the curve's tangent, sets the tube's sides.
            side = SideOf(Normalised(points[i + 1] - points[i]));
            float nextHalf = HalfWidthAt(static_cast<float>(i + 1) * step);
            vertices[v++] = points[i] + half * side;
            vertices[v++] = points[i] - half * side;
            vertices[v++] = points[i + 1] + nextHalf * side;
            vertices[v++] = points[i + 1] - nextHalf * side;
        }
        vertices[v++] = points[i];
        float start = std::atan2(side.y, side.x);
        for (int j = 0; j < m_KnobVertCount; ++j) {
            float angle = start + static_cast<float>(j) * TWO_PI / static_cast<float>(m_KnobVertCount);
            vertices[v++] = points[i] + half * Engine::Vector3(std::cos(angle), std::sin(angle), 0.0f);
        }
    }
}

std::vector<uint32_t> KnobAndTubeBezierRenderer::BuildTriangles() {
    uint32_t n = static_cast<uint32_t>(CurvePoints().size());
    uint32_t k = static_cast<uint32_t>(m_KnobVertCount);
    std::vector<uint32_t> triangles;
    triangles.reserve(3 * n * (k + 2));
    uint32_t b = 0;
    for (uint32_t i = 0; i < n; ++i) {
        if (i + 1 < n) {
            triangles.insert(triangles.end(), {b, b + 1, b + 2, b + 2, b + 1, b + 3});
            b += 4;
        }
        uint32_t c = b;
        for (uint32_t j = 0; j + 1 < k; ++j)
            triangles.insert(triangles.end(), {c + j + 1, c, c + j + 2});
        triangles.insert(triangles.end(), {c + k, c, c + 1});
        b = c + 1 + k;
    }
    return triangles;
}

void KnobAndTubeBezierRenderer::UpdateMeshColours() {
    if (!HasMeshColours())
        return;
    Engine::Color colour = Colour() == ColourMode::Gradient ? ColourGradient().Evaluate(0.0f) : ConstantColour();
    if (Colour() != ColourMode::None)
        std::fill(MeshColours().begin(), MeshColours().end(), Engine::Color32::From(colour));
}

}  // namespace KavoPlayset::Bezier
