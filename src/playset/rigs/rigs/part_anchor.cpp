#include "playset/rigs/rigs/part_anchor.h"

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/rigs/dock_following.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(PartAnchor, "KavoPlayset.Rigs.PartAnchor");

void PartAnchor::Describe(Engine::Schema<PartAnchor>& schema) {
    schema.Field("m_Dock", &PartAnchor::m_Dock);
}

Core::Moveable* PartAnchor::GetMoveable() const {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponent<Core::Moveable>();
    return m_Moveable.Get();
}

IDock* PartAnchor::Dock() const {
    return dynamic_cast<IDock*>(m_Dock.Get());
}

void PartAnchor::SetDock(IDock* dock) {
    Engine::Component* component = dynamic_cast<Engine::Component*>(dock);
    if (component == m_Dock.Get())
        return;
    Unfollow();
    m_Dock = component;
    if (IsActiveAndEnabled()) {
        RefreshAnchorPoint();
        Follow();
    }
}

void PartAnchor::ApplyAnchor() {
    IDock* dock = Dock();
    Core::Moveable* body = GetMoveable();
    if (dock && body) {
        Engine::Vector2 target(dock->Transform().TransformPoint(Engine::Vector3(m_AnchorPoint, 0.0f)));
        DockFollowing::MoveBodyTo(*body, target, 1.0f);
    }
    m_OnDidApplyAnchor.Raise(*this);
}

void PartAnchor::RefreshAnchorPoint() {
    IDock* dock = Dock();
    Core::Moveable* body = GetMoveable();
    if (dock && body)
        m_AnchorPoint = DockFollowing::PointInDock(dock->Transform(), body->Position());
}

void PartAnchor::OnEnable() {
    RefreshAnchorPoint();
    Follow();
}

void PartAnchor::OnDisable() {
    Unfollow();
}

void PartAnchor::Follow() {
    if (IDock* dock = Dock())
        DockFollowing::Subscribe(dock->OnDidUpdate(), this, &PartAnchor::OnDockUpdated);
}

void PartAnchor::Unfollow() {
    if (IDock* dock = Dock())
        dock->OnDidUpdate().UnsubscribeAll(this);
}

void PartAnchor::OnDockUpdated(IDock&) {
    ApplyAnchor();
}

}  // namespace KavoPlayset::Rigs
