#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/rigs/rigs/part_interfaces.h"

namespace KavoPlayset::Core {
class Moveable;
}

namespace KavoPlayset::Rigs {

class MoveableDock;

/// Makes a part follow a moveable dock: it closes a share of its distance to its captured place in the dock's
/// frame at every dock update and may pass on a share of the dock's turn and scale since capture.
class MoveableAnchor final : public Engine::Component, public IAnchor {
public:
    static void Describe(Engine::Schema<MoveableAnchor>& schema);

    IDock* Dock() const override;
    /// Only a moveable dock is kept. An enabled anchor re-enables itself to capture the new dock's frame;
    /// a disabled one, or one left without a dock, stays disabled.
    void SetDock(IDock* dock);
    Engine::Event<IAnchor&>& OnDidApplyAnchor() override { return m_OnDidApplyAnchor; }

    /// One dock update's worth of following, then the subscribers are told.
    void ApplyAnchor();
    /// Captures the part's place, turn and scale and the dock's turn and scale.
    void ResetAnchor();

    /// The moveable on this node, found once.
    Core::Moveable* GetMoveable() const;
    /// The body's world position; setting moves it there by one velocity step.
    Engine::Vector2 Position() const;
    void SetPosition(Engine::Vector2 position);
    Engine::Quaternion Rotation() const;
    void SetRotation(const Engine::Quaternion& rotation);
    Engine::Vector2 Scale() const;
    void SetScale(Engine::Vector2 scale);

    float PositionTracking() const { return m_PositionTracking; }
    void SetPositionTracking(float tracking) { m_PositionTracking = tracking; }
    float RotationTracking() const { return m_RotationTracking; }
    void SetRotationTracking(float tracking) { m_RotationTracking = tracking; }
    float ScaleTracking() const { return m_ScaleTracking; }
    void SetScaleTracking(float tracking) { m_ScaleTracking = tracking; }
    Engine::Vector2 AnchorPoint() const { return m_AnchorPoint; }
    void SetAnchorPoint(Engine::Vector2 point) { m_AnchorPoint = point; }
    Engine::Quaternion AnchorRotation() const { return m_AnchorRotation; }
    void SetAnchorRotation(const Engine::Quaternion& rotation) { m_AnchorRotation = rotation; }
    Engine::Vector2 AnchorScale() const { return m_AnchorScale; }
    void SetAnchorScale(Engine::Vector2 scale) { m_AnchorScale = scale; }
    Engine::Quaternion DockRotation() const { return m_DockRotation; }
    Engine::Vector2 DockScale() const { return m_DockScale; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDockUpdated(IDock& dock);

    Engine::Ref<MoveableDock> m_Dock;
    float m_PositionTracking = 1.0f;  // 0..1: share of the distance closed per dock update
    float m_RotationTracking = 0.0f;  // 0..1: share of the dock's turn passed on
    float m_ScaleTracking = 0.0f;     // 0..1: share of the dock's change of scale passed on

    Engine::Event<IAnchor&> m_OnDidApplyAnchor;
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Vector2 m_AnchorPoint{0.0f};  // in the dock's space
    Engine::Quaternion m_AnchorRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector2 m_AnchorScale{1.0f};
    Engine::Quaternion m_DockRotation{1.0f, 0.0f, 0.0f, 0.0f};
    Engine::Vector2 m_DockScale{1.0f};
};

}  // namespace KavoPlayset::Rigs
