#include "playset/rigs/bezier/bezier_dock.h"

#include <cmath>

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/rotatable.h"
#include "playset/rigs/bezier/bezier_renderer.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(BezierDock, "KavoPlayset.Rigs.BezierDock");
ENGINE_REGISTER(BezierAnchor, "KavoPlayset.Rigs.BezierAnchor");

constexpr float RADIANS_TO_DEGREES = 180.0f / 3.14159265358979f;

void BezierDock::Describe(Engine::Schema<BezierDock>& schema) {
    schema.Field("Path", &BezierDock::m_Path);
}

Bezier::BezierRenderer* BezierDock::Path() {
    if (!m_Path)
        m_Path = GetNode().GetComponent<Bezier::BezierRenderer>();
    return m_Path.Get();
}

Engine::Vector2 BezierDock::WorldPointAt(float progress) {
    Bezier::BezierRenderer* path = Path();
    if (!path)
        return Engine::Vector2(GetNode().Position());
    return Engine::Vector2(path->GetNode().TransformPoint(path->PointAt(progress)));
}

Engine::Vector2 BezierDock::WorldTangentAt(float progress) {
    Bezier::BezierRenderer* path = Path();
    if (!path)
        return {1.0f, 0.0f};
    return Engine::Vector2(path->GetNode().TransformVector(path->TangentAt(progress)));
}

void BezierAnchor::Describe(Engine::Schema<BezierAnchor>& schema) {
    schema.Field("CurveProgress", &BezierAnchor::m_CurveProgress);
    schema.Field("Dock", &BezierAnchor::m_Dock);
    schema.Field("Moveable", &BezierAnchor::m_Moveable);
    schema.Field("Rotatable", &BezierAnchor::m_Rotatable);
}

Core::Moveable* BezierAnchor::GetMoveable() {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

void BezierAnchor::ApplyAnchor() {
    BezierDock* dock = m_Dock.Get();
    Core::Moveable* body = GetMoveable();
    if (!dock || !body)
        return;
    body->SetVelocity(dock->WorldPointAt(m_CurveProgress) - body->Position());
    body->ApplyVelocity();
    if (Core::Rotatable* rotatable = m_Rotatable.Get()) {
        Engine::Vector2 tangent = dock->WorldTangentAt(m_CurveProgress);
        rotatable->SetGlobalDegrees(std::atan2(tangent.y, tangent.x) * RADIANS_TO_DEGREES);
    }
    OnDidApplyAnchor.Raise(*this);
}

}  // namespace KavoPlayset::Rigs
