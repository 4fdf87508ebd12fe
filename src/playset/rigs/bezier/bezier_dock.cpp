/*
 * Keeps bodies attached to a bezier curve as it moves. A dock finds the curve's renderer and
 * raises OnDidUpdate when told that the curve has changed; each enabled anchor listens to its dock
 * and answers by moving its body to its own place on the curve and turning it. Nothing is polled,
 * so an anchor stays where it is until its dock raises the event or ApplyAnchor() is called.
 */
#include "playset/rigs/bezier/bezier_dock.h"

#include <cmath>

#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/rigs/bezier/bezier_renderer.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(BezierDock, "KavoPlayset.Rigs.BezierDock");
ENGINE_REGISTER(BezierAnchor, "KavoPlayset.Rigs.BezierAnchor");

constexpr float RADIANS_TO_DEGREES = 57.29578f;

void BezierDock::Describe(Engine::Schema<BezierDock>& schema) {
    schema.Field("m_BezierRenderer", &BezierDock::m_BezierRenderer);
}

Bezier::BezierRenderer* BezierDock::GetBezierRenderer() {
    return Engine::CachedOnNode(m_BezierRenderer, GetNode());
}

Engine::Vector2 BezierDock::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 BezierDock::GetBezierPoint(float progress) {
    Bezier::BezierRenderer* renderer = GetBezierRenderer();
    return renderer ? Engine::Vector2(renderer->PointAt(progress)) : Engine::Vector2(0.0f);
}

void BezierDock::UpdateDock() {
    OnDidUpdate.Raise(*this);
}

void BezierDock::NotifyDidUpdate() {
    OnDidUpdate.Raise(*this);
}

void BezierAnchor::Describe(Engine::Schema<BezierAnchor>& schema) {
    schema.Field("m_Dock", &BezierAnchor::m_Dock);
    schema.Field("m_CurveProgress", &BezierAnchor::m_CurveProgress);
    schema.Field("m_InvertedRotation", &BezierAnchor::m_InvertedRotation);
    schema.Field("m_RotationAmount", &BezierAnchor::m_RotationAmount);
}

Core::Moveable* BezierAnchor::GetMoveable() const {
    return Engine::CachedOnNode(m_Moveable, GetNode());
}

// Having a rotatable is optional, so a failed search is remembered and not repeated at every dock
// update. One added to the node after that first search is not picked up.
Core::Rotatable* BezierAnchor::GetRotatable() {
    if (!m_Rotatable && !m_RotatableSought) {
        m_Rotatable = GetNode().GetComponent<Core::Rotatable>();
        m_RotatableSought = true;
    }
    return m_Rotatable.Get();
}

// m_Listened records the dock actually subscribed to, since SetDock() may have changed m_Dock in
// the meantime. Leaving the old dock first keeps one subscription at most.
void BezierAnchor::OnEnable() {
    if (BezierDock* listened = m_Listened.Get())
        listened->OnDidUpdate.Unsubscribe(m_Connection);
    m_Listened = m_Dock;
    if (BezierDock* dock = m_Dock.Get())
        m_Connection = dock->OnDidUpdate.Subscribe(this, &BezierAnchor::OnDockUpdated);
}

// Unsubscribes from the remembered dock, not from m_Dock, which may already name another one.
void BezierAnchor::OnDisable() {
    if (BezierDock* listened = m_Listened.Get())
        listened->OnDidUpdate.Unsubscribe(m_Connection);
    m_Listened.Reset();
}

void BezierAnchor::OnDockUpdated(BezierDock&) {
    ApplyAnchor();
}

void BezierAnchor::ApplyAnchor() {
    BezierDock* dock = m_Dock.Get();
    Core::Moveable* body = GetMoveable();
    if (dock && body) {
        Engine::Vector2 local = dock->GetBezierPoint(m_CurveProgress);
        // The curve's point is in the dock's local frame and the body's position in world space,
        // so it is transformed before the two are compared.
        Engine::Vector2 point(dock->Transform().TransformPoint({local.x, local.y, 0.0f}));
        // The velocity is the whole remaining distance, to be covered in one step: a body at (1,
        // 2) with its point at (4, 2) gets (3, 0).
        body->SetVelocity(point - body->Position());
        body->ApplyVelocity();
        Bezier::BezierRenderer* renderer = dock->GetBezierRenderer();
        Core::Rotatable* rotatable = GetRotatable();
        if (renderer && rotatable) {
            // The magnitude follows the curve's steepness; the direction follows only the amount's sign.
            Engine::Vector3 tangent = renderer->TangentAt(m_CurveProgress);
            // Dropping the sign of x makes a curve running left give the same angle as its mirror
            // image running right. A tangent of (-1, 1) measures 45 degrees, or 135 when inverted.
            float x = m_InvertedRotation ? -std::fabs(tangent.x) : std::fabs(tangent.x);
            float angle = std::atan2(tangent.y, x);
            float sign = m_RotationAmount >= 0.0f ? 1.0f : -1.0f;
            // With 45 degrees and an amount of -0.5 the part turns to -22.5. A falling tangent of
            // (1, -1) gives the same, because the angle's own sign is removed.
            rotatable->SetGlobalDegrees(std::fabs(angle * m_RotationAmount * RADIANS_TO_DEGREES) * sign);
        }
    }
    // Raised even when there was no dock or body to apply, so listeners cannot take it as proof of
    // a move.
    OnDidApplyAnchor.Raise(*this);
}

void BezierControlPoint::Describe(Engine::Schema<BezierControlPoint>& schema) {
    schema.Field("ControlPoint", &BezierControlPoint::ControlPoint);
    schema.Field("Rotatable", &BezierControlPoint::Rotatable);
}

void BezierDock::SetBezierRenderer(Bezier::BezierRenderer* renderer) {
    m_BezierRenderer = renderer;
}

}  // namespace KavoPlayset::Rigs
