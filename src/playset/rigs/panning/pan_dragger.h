#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Panning {

class PanBounds;
class PanGrabber;
class PanTargetTracker;

/// Turns the finger that holds the pan into pan velocity: the pan closes a share of the gap to where the drag
/// wants it each frame, and never further than the bleed limit past a margin.
class PanDragger final : public Engine::Component, public Core::IMoveable {
public:
    static void Describe(Engine::Schema<PanDragger>& schema);

    PanBounds* Bounds();
    PanGrabber* Grabber();
    /// The pan body: the one set in the scene, else the first on this object or its children.
    Core::Moveable* GetMoveable() const override;
    bool IsGrabbed();
    /// Pan units per world unit.
    float MotionScale() const { return m_MotionScale; }
    void SetMotionScale(float scale) { m_MotionScale = scale; }
    void SetStiffness(float stiffness) { m_Stiffness = stiffness; }
    /// Told when a drag ends, so that following starts afresh.
    void SetTargetTracker(PanTargetTracker* tracker);
    Engine::Vector2 TargetPosition() const { return m_TargetPosition; }
    Engine::Vector2 TouchPosition() const { return m_TouchPosition; }

    /// Only while the pan is held; replaces the velocity.
    void ApplyDragForce();

private:
    void OnEnable() override;
    void OnDisable() override;
    void Unsubscribe();
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<PanBounds> m_Bounds;
    Engine::Ref<PanGrabber> m_Grabber;
    mutable Engine::Ref<Core::Moveable> m_Moveable;
    Engine::Ref<PanTargetTracker> m_TargetTracker;
    float m_MotionScale = 0;  // 0..1, must be above 0
    float m_Stiffness = 0;    // 0..1, share of the gap closed per frame
    Engine::Vector2 m_TargetPosition{0.0f};
    Engine::Vector2 m_TouchPosition{0.0f};  // the touch's world position at the previous frame
    Engine::Ref<Core::Grabbable> m_Listened;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
};

}  // namespace KavoPlayset::Panning
