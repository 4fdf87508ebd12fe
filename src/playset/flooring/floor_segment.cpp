/*
 * Answers floor queries on the straight line between the outermost bodies among its direct
 * children. The bodies are gathered once, on first use, but their positions are read again for
 * each query, so moving an end moves the floor. A query turns its hit into a fraction along the
 * line, lets IsValidScalar judge it, and returns a FloorPoint without a floor when there is no
 * hit.
 */
#include "playset/flooring/floor_segment.h"

#include <algorithm>

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/sockets/socket.h"

namespace KavoPlayset::Flooring {

ENGINE_REGISTER(FloorSegment, "KavoPlayset.Flooring.FloorSegment");

namespace {

// Zero when the vectors are parallel or one has no length; positive when v points
// counter-clockwise of u.
float Cross(Engine::Vector2 u, Engine::Vector2 v) {
    return u.x * v.y - u.y * v.x;
}

}  // namespace

void FloorSegment::Describe(Engine::Schema<FloorSegment>& schema) {
    schema.Field("Socket", &FloorSegment::m_Socket);
}

FloorSegment* FloorSegment::FindInstance(const Sockets::Socket* socket) {
    if (!socket)
        return nullptr;
    for (FloorSegment* floor : socket->GetNode().GetComponentsInChildren<FloorSegment>())
        if (floor->GetSocket() == socket)
            return floor;
    return nullptr;
}

Sockets::Socket* FloorSegment::GetSocket() const {
    if (!m_Socket)
        m_Socket = GetNode().GetComponentInParent<Sockets::Socket>(true);
    return m_Socket.Get();
}

// Points

const std::vector<Engine::Ref<Core::Moveable>>& FloorSegment::Points() {
    // The flag, not an empty list, marks the search as done, so a segment without bodies does not
    // search again.
    if (!m_PointsCollected) {
        m_PointsCollected = true;
        Engine::Node& node = GetNode();
        for (size_t i = 0; i < node.ChildCount(); ++i)
            if (auto* point = node.Child(i).GetComponent<Core::Moveable>())
                m_Points.emplace_back(point);
    }
    return m_Points;
}

Core::Moveable* FloorSegment::LeftPoint() {
    Core::Moveable* left = nullptr;
    for (const Engine::Ref<Core::Moveable>& point : Points())
        if (point && (!left || point->Position().x < left->Position().x))
            left = point.Get();
    return left;
}

Core::Moveable* FloorSegment::RightPoint() {
    Core::Moveable* right = nullptr;
    for (const Engine::Ref<Core::Moveable>& point : Points())
        if (point && (!right || point->Position().x > right->Position().x))
            right = point.Get();
    return right;
}

// A quarter turn counter-clockwise of the unit direction: a span of (3, 4) gives (-0.8, 0.6). The
// y part is never negative because the span runs from left to right.
Engine::Vector2 FloorSegment::Normal(Engine::Vector2 direction) const {
    Engine::Vector2 d = glm::length(direction) > 0.0f ? glm::normalize(direction) : Engine::Vector2(0.0f);
    return {-d.y, d.x};
}

// Queries

bool FloorSegment::ReadSpan(Engine::Vector2& start, Engine::Vector2& span) {
    Core::Moveable* left = LeftPoint();
    Core::Moveable* right = RightPoint();
    if (!left || !right)
        return false;
    // With a single body both ends coincide and the span is zero; both queries then report no
    // floor.
    start = left->Position();
    span = right->Position() - start;
    return true;
}

FloorPoint FloorSegment::GetFloorAt(float x) {
    Engine::Vector2 start, span;
    if (!ReadSpan(start, span))
        return {};
    // On a vertical floor this divides by zero, and the infinity or NaN that results is refused
    // below.
    float t = (x - start.x) / span.x;
    if (!IsValidScalar(t))
        return {};
    // t is not clamped here, so the point keeps the asked x even a hair past an end.
    return {this, start + t * span, Normal(span)};
}

FloorPoint FloorSegment::GetFloorBetween(Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 start, span;
    if (!ReadSpan(start, span))
        return {};
    Engine::Vector2 sweep = b - a;
    // Solves a + u * sweep = start + t * span. For a sweep from (1, 1) to (1, -1) over a floor
    // from (0, 0) to (4, 0), the denominator is 8, u is 4 / 8 = 0.5 and t is 2 / 8 = 0.25, which
    // gives the point (1, 0).
    float denominator = Cross(sweep, span);
    // Zero for a sweep parallel to the floor and for one without length, so a foot at rest crosses
    // nothing even when it is on the line.
    if (denominator == 0.0f)
        return {};
    Engine::Vector2 w = start - a;
    float u = Cross(w, span) / denominator;  // along a to b
    if (!IsValidScalar(u))
        return {};
    float t = Cross(w, sweep) / denominator;  // along the floor
    if (!IsValidScalar(t))
        return {};
    return {this, start + std::clamp(t, 0.0f, 1.0f) * span, Normal(span)};
}

}  // namespace KavoPlayset::Flooring
