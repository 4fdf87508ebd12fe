/*
 * Lands a piece's foot on a floor and corrects the body after its moves so that the foot stays
 * there. Both ways of landing end in ApplyFloorPoint, which aligns the foot, takes out the
 * velocity along the normal and then records the floor. Between OnEnable and OnDisable the body's
 * move event leads to OnMoved, which either lets the floor go or puts the foot back.
 */
#include "playset/flooring/floorable.h"

#include "playset/motion/alignable_anchor.h"
#include "playset/motion/moveable.h"

namespace KavoPlayset::Flooring {

ENGINE_REGISTER(Floorable, "KavoPlayset.Flooring.Floorable");

void Floorable::Describe(Engine::Schema<Floorable>& schema) {
    schema.Field("Alignable", &Floorable::m_Alignable);
}

Core::Alignable* Floorable::GetAlignable() {
    if (!m_Alignable)
        m_Alignable = GetNode().GetComponent<Core::Alignable>();
    return m_Alignable.Get();
}

Core::Moveable* Floorable::GetMoveable() {
    Core::Alignable* alignable = GetAlignable();
    return alignable ? alignable->GetMoveable() : nullptr;
}

Core::FootAnchor* Floorable::FootAnchor() {
    if (!m_FootAnchor)
        if (Core::Alignable* alignable = GetAlignable())
            m_FootAnchor = alignable->GetAnchor<Core::FootAnchor>();
    return m_FootAnchor.Get();
}

// Landing

void Floorable::ApplyFloor(IFloor* floor) {
    Core::Moveable* body = GetMoveable();
    Core::FootAnchor* foot = FootAnchor();
    if (!floor || !body || !foot)
        return;
    Engine::Vector2 velocity = body->Velocity();
    Engine::Vector2 position = foot->Position();
    // The path of the foot during the last velocity step.
    FloorPoint point = floor->GetFloorBetween(position - velocity, position);
    // A positive product means the foot is heading out through the upper side, so a piece can rise
    // through a floor without landing. A miss has a zero normal and passes this test;
    // ApplyFloorPoint then drops it.
    if (glm::dot(velocity, point.Normal) <= 0.0f)
        ApplyFloorPoint(point);
}

void Floorable::SnapToFloor(IFloor* floor) {
    Core::Moveable* body = GetMoveable();
    if (!floor || !body || !FootAnchor())
        return;
    ApplyFloorPoint(floor->GetFloorAt(body->Position().x));
}

void Floorable::ApplyFloorPoint(const FloorPoint& point) {
    if (!point.Floor)
        return;
    // Listeners here still see the previous floor in CurrentFloor; those of OnDidApplyFloor see
    // the new one.
    OnWillApplyFloor.Raise(*this, point);
    GetAlignable()->AlignAnchorWithPoint(FootAnchor(), point.Position);
    ApplyNormalForce(point.Normal);
    m_CurrentFloor = point.Floor;
    OnDidApplyFloor.Raise(*this, point);
}

// Removes the part of the velocity along the unit normal and keeps the part along the floor: (3,
// -2) on a level floor becomes (3, 0). Callers must have checked that there is a body.
void Floorable::ApplyNormalForce(Engine::Vector2 normal) {
    Core::Moveable* body = GetMoveable();
    Engine::Vector2 velocity = body->Velocity();
    body->SetVelocity(velocity - glm::dot(velocity, normal) * normal);
}

// Staying on the floor

void Floorable::OnEnable() {
    Listen();
}

void Floorable::OnDisable() {
    StopListening();
}

void Floorable::Listen() {
    // Dropping any earlier subscription first means that repeated calls never leave two
    // corrections running.
    StopListening();
    Core::Moveable* body = GetMoveable();
    if (!body)
        return;
    m_ListenedBody = body;
    m_MoveConnection = body->OnDidMove.Subscribe(this, &Floorable::OnMoved);
}

void Floorable::StopListening() {
    // Unsubscribes from the body that was subscribed to, which is remembered separately from what
    // GetMoveable returns now.
    if (Core::Moveable* body = m_ListenedBody.Get())
        body->OnDidMove.Unsubscribe(m_MoveConnection);
    m_ListenedBody.Reset();
    m_MoveConnection = {};
}

void Floorable::OnMoved(Core::Moveable&, Engine::Vector2) {
    IFloor* floor = m_CurrentFloor.Get();
    Core::Moveable* body = GetMoveable();
    Core::FootAnchor* foot = FootAnchor();
    if (!floor || !body || !foot)
        return;
    Engine::Vector2 position = foot->Position();
    FloorPoint point = floor->GetFloorAt(position.x);
    float height = RoundToFourDecimals(position.y - point.Position.y);
    // The missing floor counts first, since the height means nothing without one. Rounding lets a
    // foot 0.00004 above the floor stay on it, while one 0.0002 above leaves.
    if (!point.Floor || height > 0.0f) {
        // Reset before the event, so listeners already find no current floor. The point they get
        // has no floor either when the foot went past an end.
        m_CurrentFloor.Reset();
        OnDidLeaveFloor.Raise(*this, point);
        return;
    }
    // On or below the floor: put the foot back on it. Not listening meanwhile keeps this move from starting
    // another correction.
    StopListening();
    GetAlignable()->AlignAnchorWithPoint(foot, point.Position);
    ApplyNormalForce(point.Normal);
    Listen();
}

}  // namespace KavoPlayset::Flooring
