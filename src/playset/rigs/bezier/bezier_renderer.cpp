#include "playset/rigs/bezier/bezier_renderer.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Bezier {

ENGINE_REGISTER(BezierRenderer, "KavoPlayset.Bezier.BezierRenderer");

void BezierRenderer::Describe(Engine::Schema<BezierRenderer>& schema) {
    schema.Field("Start", &BezierRenderer::m_Start);
    schema.Field("StartControl", &BezierRenderer::m_StartControl);
    schema.Field("EndControl", &BezierRenderer::m_EndControl);
    schema.Field("End", &BezierRenderer::m_End);
}

void BezierRenderer::SetControlNodes(Engine::Node* start, Engine::Node* startControl, Engine::Node* endControl,
                                     Engine::Node* end) {
    m_Start = start;
    m_StartControl = startControl;
    m_EndControl = endControl;
    m_End = end;
}

std::array<Engine::Vector3, 4> BezierRenderer::ControlPoints() const {
    std::array<Engine::Vector3, 4> points{};
    const Engine::Ref<Engine::Node>* nodes[] = {&m_Start, &m_StartControl, &m_EndControl, &m_End};
    for (size_t i = 0; i < points.size(); ++i)
        if (Engine::Node* node = nodes[i]->Get())
            points[i] = GetNode().InverseTransformPoint(node->Position());
    return points;
}

Engine::Vector3 BezierRenderer::PointAt(float t) const {
    auto [p0, p1, p2, p3] = ControlPoints();
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Engine::Vector3 BezierRenderer::TangentAt(float t) const {
    auto [p0, p1, p2, p3] = ControlPoints();
    float u = 1.0f - t;
    return 3.0f * u * u * (p1 - p0) + 6.0f * u * t * (p2 - p1) + 3.0f * t * t * (p3 - p2);
}

}  // namespace KavoPlayset::Bezier
