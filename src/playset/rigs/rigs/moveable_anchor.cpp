#include "playset/rigs/rigs/moveable_anchor.h"

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/rigs/dock_following.h"
#include "playset/rigs/rigs/part_dock.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(MoveableAnchor, "KavoPlayset.Rigs.MoveableAnchor");

namespace {

// Normalised linear interpolation from no turn to the given turn, along the shorter way.
Engine::Quaternion PartialTurn(Engine::Quaternion turn, float amount) {
    Engine::Quaternion identity(1.0f, 0.0f, 0.0f, 0.0f);
    if (glm::dot(identity, turn) < 0.0f)
        turn = -turn;
    Engine::Quaternion mixed = identity * (1.0f - amount) + turn * amount;
    float length = glm::length(mixed);
    return length > 0.0f ? mixed / length : identity;
}

// A scale captured as zero has no ratio: the part keeps its own scale on that axis.
float ScaleRatio(float now, float captured) {
    return captured != 0.0f ? now / captured : 1.0f;
}

}  // namespace

void MoveableAnchor::Describe(Engine::Schema<MoveableAnchor>& schema) {
    schema.Field("m_Dock", &MoveableAnchor::m_Dock);
    schema.Field("m_PositionTracking", &MoveableAnchor::m_PositionTracking);
    schema.Field("m_RotationTracking", &MoveableAnchor::m_RotationTracking);
    schema.Field("m_ScaleTracking", &MoveableAnchor::m_ScaleTracking);
}

IDock* MoveableAnchor::Dock() const {
    return m_Dock.Get();
}

void MoveableAnchor::SetDock(IDock* dock) {
    MoveableDock* moveableDock = dynamic_cast<MoveableDock*>(dock);
    if (moveableDock == m_Dock.Get())
        return;
    bool wasEnabled = Enabled();
    SetEnabled(false);
    m_Dock = moveableDock;
    if (wasEnabled && moveableDock)
        SetEnabled(true);
}

Core::Moveable* MoveableAnchor::GetMoveable() const {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

Engine::Vector2 MoveableAnchor::Position() const {
    Core::Moveable* body = GetMoveable();
    return body ? body->Position() : Engine::Vector2(GetNode().Position());
}

void MoveableAnchor::SetPosition(Engine::Vector2 position) {
    if (Core::Moveable* body = GetMoveable())
        DockFollowing::MoveBodyTo(*body, position, 1.0f);
}

Engine::Quaternion MoveableAnchor::Rotation() const {
    return GetNode().Rotation();
}

void MoveableAnchor::SetRotation(const Engine::Quaternion& rotation) {
    GetNode().SetRotation(rotation);
}

Engine::Vector2 MoveableAnchor::Scale() const {
    return Engine::Vector2(GetNode().LocalScale());
}

void MoveableAnchor::SetScale(Engine::Vector2 scale) {
    GetNode().SetLocalScale(Engine::Vector3(scale, 1.0f));
}

void MoveableAnchor::ApplyAnchor() {
    if (MoveableDock* dock = m_Dock.Get()) {
        if (Core::Moveable* body = GetMoveable())
            DockFollowing::MoveBodyTo(*body, dock->TransformPoint(m_AnchorPoint), m_PositionTracking);
        if (m_RotationTracking > 0.0f) {
            Engine::Quaternion turn = glm::inverse(m_DockRotation) * dock->Rotation();
            SetRotation(m_AnchorRotation * PartialTurn(turn, m_RotationTracking));
        }
        if (m_ScaleTracking > 0.0f) {
            Engine::Vector2 now = dock->Scale();
            Engine::Vector2 ratio(ScaleRatio(now.x, m_DockScale.x), ScaleRatio(now.y, m_DockScale.y));
            Engine::Vector2 factor = Engine::Vector2(1.0f) + (ratio - Engine::Vector2(1.0f)) * m_ScaleTracking;
            SetScale(m_AnchorScale * factor);
        }
    }
    m_OnDidApplyAnchor.Raise(*this);
}

void MoveableAnchor::ResetAnchor() {
    MoveableDock* dock = m_Dock.Get();
    if (!dock)
        return;
    m_AnchorPoint = DockFollowing::PointInDock(dock->Transform(), Position());
    m_AnchorRotation = Rotation();
    m_AnchorScale = Scale();
    m_DockRotation = dock->Rotation();
    m_DockScale = dock->Scale();
}

void MoveableAnchor::OnEnable() {
    ResetAnchor();
    if (MoveableDock* dock = m_Dock.Get())
        DockFollowing::Subscribe(dock->OnDidUpdate(), this, &MoveableAnchor::OnDockUpdated);
}

void MoveableAnchor::OnDisable() {
    if (MoveableDock* dock = m_Dock.Get())
        dock->OnDidUpdate().UnsubscribeAll(this);
}

void MoveableAnchor::OnDockUpdated(IDock&) {
    ApplyAnchor();
}

}  // namespace KavoPlayset::Rigs
