#include "playset/rigs/rigs/dock_followers.h"

#include "platform/scene/node.h"
#include "playset/rigs/rigs/dock_following.h"
#include "playset/rigs/rigs/part_dock.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(AlignWithDock, "KavoPlayset.Rigs.AlignWithDock");
ENGINE_REGISTER(ScaleWithDock, "KavoPlayset.Rigs.ScaleWithDock");

void DockFollower::SetDock(Rigs::PartDock* dock) {
    Unsubscribe();
    m_Dock = dock;
    if (IsActiveAndEnabled())
        Subscribe();
}

void DockFollower::OnEnable() {
    Subscribe();
}

void DockFollower::OnDisable() {
    Unsubscribe();
}

void DockFollower::Subscribe() {
    if (Rigs::PartDock* dock = m_Dock.Get())
        DockFollowing::Subscribe(dock->OnDidUpdate(), this, &DockFollower::OnDockUpdated);
}

void DockFollower::Unsubscribe() {
    if (Rigs::PartDock* dock = m_Dock.Get())
        dock->OnDidUpdate().UnsubscribeAll(this);
}

void DockFollower::OnDockUpdated(IDock& dock) {
    Follow(dock.Transform());
}

void AlignWithDock::Describe(Engine::Schema<AlignWithDock>& schema) {
    DescribeDock(schema);
}

void AlignWithDock::Follow(Engine::Node& dock) {
    GetNode().SetRotation(dock.Rotation());
}

void ScaleWithDock::Describe(Engine::Schema<ScaleWithDock>& schema) {
    DescribeDock(schema);
}

void ScaleWithDock::Follow(Engine::Node& dock) {
    GetNode().SetLocalScale(dock.LocalScale());
}

}  // namespace KavoPlayset::Rigs
