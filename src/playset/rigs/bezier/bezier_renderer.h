#pragma once

#include <array>

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Bezier {

/// A cubic Bézier path given by four control nodes: start point, start control, end control, end point. Points
/// and tangents are in the renderer's own local space.
class BezierRenderer final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BezierRenderer>& schema);

    /// The point at t in [0, 1].
    Engine::Vector3 PointAt(float t) const;
    /// The derivative of the path at t.
    Engine::Vector3 TangentAt(float t) const;
    void SetControlNodes(Engine::Node* start, Engine::Node* startControl, Engine::Node* endControl, Engine::Node* end);

private:
    /// The control points in this node's space; a missing node stands at the origin.
    std::array<Engine::Vector3, 4> ControlPoints() const;

    Engine::Ref<Engine::Node> m_Start;
    Engine::Ref<Engine::Node> m_StartControl;
    Engine::Ref<Engine::Node> m_EndControl;
    Engine::Ref<Engine::Node> m_End;
};

}  // namespace KavoPlayset::Bezier
