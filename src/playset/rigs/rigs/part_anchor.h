#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Rigs {

/// Keeps a part at its place in a dock's frame, moving its body each time the dock moves; older content's kind,
/// kept working (MoveableAnchor replaces it).
class PartAnchor final : public Engine::Component, public Core::IMoveable, public IAnchor {
public:
    static void Describe(Engine::Schema<PartAnchor>& schema);

    /// The moveable on this node, found once.
    Core::Moveable* GetMoveable() const override;
    IDock* Dock() const override;
    /// Kept only when the dock is a scene component; a new dock is followed at once while enabled.
    void SetDock(IDock* dock);
    Engine::Event<IAnchor&>& OnDidApplyAnchor() override { return m_OnDidApplyAnchor; }

    /// Puts the body on its anchor point in the dock's frame, then tells the subscribers.
    void ApplyAnchor();
    /// Takes the body's present place in the dock's frame as its anchor point.
    void RefreshAnchorPoint();
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 point) { m_AnchorPoint = point; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void Follow();
    void Unfollow();
    void OnDockUpdated(IDock& dock);

    Engine::Ref<Engine::Component> m_Dock;  // an IDock
    Engine::Event<IAnchor&> m_OnDidApplyAnchor;
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Vector2 m_AnchorPoint{0.0f};  // in the dock's space
};

}  // namespace KavoPlayset::Rigs
