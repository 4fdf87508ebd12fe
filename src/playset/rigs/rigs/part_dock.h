#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Rigs {

/// A frame on a rig part; older content's kind, kept working (MoveableDock replaces it).
class PartDock : public Engine::Component, public IDock {
public:
    static void Describe(Engine::Schema<PartDock>& schema);

    void UpdateDock() override;
    Engine::Node& Transform() const override { return GetNode(); }
    Engine::Event<IDock&>& OnDidUpdate() override { return m_OnDidUpdate; }

    /// The node's world x, y.
    Engine::Vector2 Position() const;
    /// Between the dock's local space and world space, in the plane.
    Engine::Vector2 TransformPoint(Engine::Vector2 point) const;
    Engine::Vector2 InverseTransformPoint(Engine::Vector2 point) const;

private:
    Engine::Event<IDock&> m_OnDidUpdate;
};

/// A frame on a rig part that moveable anchors follow in position, turn and scale.
class MoveableDock final : public PartDock {
public:
    static void Describe(Engine::Schema<MoveableDock>& schema);

    /// The node's world rotation.
    Engine::Quaternion Rotation() const;
    /// The node's local x, y scale.
    Engine::Vector2 Scale() const;
};

}  // namespace KavoPlayset::Rigs
