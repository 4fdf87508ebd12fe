#include "playset/rigs/rigs/part_dock.h"

#include "platform/scene/node.h"

namespace KavoPlayset::Rigs {

ENGINE_REGISTER(PartDock, "KavoPlayset.Rigs.PartDock");
ENGINE_REGISTER(MoveableDock, "KavoPlayset.Rigs.MoveableDock");

void PartDock::Describe(Engine::Schema<PartDock>&) {}

void PartDock::UpdateDock() {
    m_OnDidUpdate.Raise(*this);
}

Engine::Vector2 PartDock::Position() const {
    return Engine::Vector2(GetNode().Position());
}

Engine::Vector2 PartDock::TransformPoint(Engine::Vector2 point) const {
    return Engine::Vector2(GetNode().TransformPoint(Engine::Vector3(point, 0.0f)));
}

Engine::Vector2 PartDock::InverseTransformPoint(Engine::Vector2 point) const {
    return Engine::Vector2(GetNode().InverseTransformPoint(Engine::Vector3(point, GetNode().Position().z)));
}

void MoveableDock::Describe(Engine::Schema<MoveableDock>& schema) {
    schema.Base<PartDock>();
}

Engine::Quaternion MoveableDock::Rotation() const {
    return GetNode().Rotation();
}

Engine::Vector2 MoveableDock::Scale() const {
    return Engine::Vector2(GetNode().LocalScale());
}

}  // namespace KavoPlayset::Rigs
