#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"

namespace KavoPlayset::Bezier {
class BezierRenderer;
}

namespace KavoPlayset::Core {
class Moveable;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {

/// A bezier curve that anchors sit on. The renderer's local frame is taken as the dock's own, so a dock and its
/// renderer share one node.
class BezierDock final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BezierDock>& schema);

    /// The renderer set, else the one on the dock's own node, kept once found.
    Bezier::BezierRenderer* GetBezierRenderer();
    void SetBezierRenderer(Bezier::BezierRenderer* renderer);
    Engine::Node& Transform() const { return GetNode(); }
    /// World x, y of the dock's node.
    Engine::Vector2 Position() const;
    /// The renderer's point at the progress, in its local frame; the origin without a renderer.
    Engine::Vector2 GetBezierPoint(float progress);

    /// Both tell the anchors that the curve has moved for this frame.
    void UpdateDock();
    void NotifyDidUpdate();

    Engine::Event<BezierDock&> OnDidUpdate;

private:
    Engine::Ref<Bezier::BezierRenderer> m_BezierRenderer;
};

/// Holds a body at a fixed fraction along a dock's curve, turned by the curve's steepness when it has a rotatable.
class BezierAnchor final : public Engine::Component, public Core::IMoveable {
public:
    static void Describe(Engine::Schema<BezierAnchor>& schema);

    /// The moveable on this object, kept once found.
    Core::Moveable* GetMoveable() const override;
    BezierDock* Dock() const { return m_Dock.Get(); }
    /// Only stores: the anchor follows a new dock from its next enabling.
    void SetDock(BezierDock* dock) { m_Dock = dock; }
    float CurveProgress() const { return m_CurveProgress; }
    /// Only stores: the body moves at the dock's next update.
    void SetCurveProgress(float progress) { m_CurveProgress = progress; }
    float RotationAmount() const { return m_RotationAmount; }
    void SetRotationAmount(float amount) { m_RotationAmount = amount; }
    bool InvertedRotation() const { return m_InvertedRotation; }
    void SetInvertedRotation(bool inverted) { m_InvertedRotation = inverted; }

    /// Lands the body on the dock's curve at the progress in one velocity step and turns it with the curve.
    void ApplyAnchor();

    Engine::Event<BezierAnchor&> OnDidApplyAnchor;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnDockUpdated(BezierDock& dock);
    Core::Rotatable* GetRotatable();

    Engine::Ref<BezierDock> m_Dock;
    float m_CurveProgress = 0;        // 0..1 along the curve
    bool m_InvertedRotation = false;  // measure the tangent's angle leftwards
    float m_RotationAmount = 0;       // -1..1: the share of the tangent's angle that turns the part, and its sign
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<Core::Rotatable> m_Rotatable;
    bool m_RotatableSought = false;
    Engine::Ref<BezierDock> m_Listened;
    Engine::Connection m_Connection;
};

/// A serialisable pair of a control node and the rotatable that turns it; nothing runs on it.
struct BezierControlPoint {
    static void Describe(Engine::Schema<BezierControlPoint>& schema);

    Engine::Ref<Engine::Node> ControlPoint;
    Engine::Ref<Core::Rotatable> Rotatable;
};

}  // namespace KavoPlayset::Rigs
