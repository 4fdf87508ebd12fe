#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"

namespace KavoPlayset::Bezier {
class BezierRenderer;
}

namespace KavoPlayset::Core {
class Moveable;
class Rotatable;
}  // namespace KavoPlayset::Core

namespace KavoPlayset::Rigs {

/// A place along a Bézier path on which anchors sit.
class BezierDock final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BezierDock>& schema);

    /// The path set on it, else the one on its own node.
    Bezier::BezierRenderer* Path();
    /// The path's point at the progress, in world space.
    Engine::Vector2 WorldPointAt(float progress);
    /// The path's direction at the progress, in world space.
    Engine::Vector2 WorldTangentAt(float progress);

private:
    Engine::Ref<Bezier::BezierRenderer> m_Path;
};

/// Holds a body at a place along a dock's path, turned along the path when it has a rotatable.
class BezierAnchor final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BezierAnchor>& schema);

    Engine::Event<BezierAnchor&> OnDidApplyAnchor;

    /// Moves the body onto the dock's path at the curve progress: one velocity step that lands exactly there.
    void ApplyAnchor();

    float CurveProgress() const { return m_CurveProgress; }
    void SetCurveProgress(float progress) { m_CurveProgress = progress; }
    BezierDock* Dock() const { return m_Dock.Get(); }
    void SetDock(BezierDock* dock) { m_Dock = dock; }

private:
    Core::Moveable* GetMoveable();

    float m_CurveProgress = 0;  // 0..1 along the path
    Engine::Ref<BezierDock> m_Dock;
    Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<Core::Rotatable> m_Rotatable;  // optional
};

}  // namespace KavoPlayset::Rigs
