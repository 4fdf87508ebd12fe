/*
 * Declares a component that drags a 2D body by one finger, together with the interfaces through
 * which other components on the same node can follow or shape the drag. A drag exists exactly
 * while the component holds a touch; the offset belongs to that drag and is cleared when it
 * finishes. The touch overrides start and stop it, and the fixed step moves the body. Subclasses
 * can step in through the protected virtual hooks, whose base versions forward to the interfaces.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/math/types.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace Engine {
class Rigidbody2D;
}  // namespace Engine

namespace Pudlet::Utils {

class RigidbodyDrag2D;

// Chooses the held spot: None holds the node's origin, which is then drawn to the finger, while
// Touch holds the spot first touched.
enum class RigidbodyDragOffsetMode2D : int32_t { None = 0, Touch = 1 };

/// Told of a drag's phases.
class IRigidbodyDragObserver2D {
public:
    virtual ~IRigidbodyDragObserver2D() = default;
    virtual void OnDragBegan2D(RigidbodyDrag2D& drag) = 0;
    virtual void OnDragMoved2D(RigidbodyDrag2D& drag) = 0;
    virtual void OnDragEnded2D(RigidbodyDrag2D& drag) = 0;
    // Takes the place of OnDragEnded2D when a touch is cancelled, so cleanup belongs in both.
    virtual void OnDragCancelled2D(RigidbodyDrag2D& drag) = 0;
};

/// Supplies the mass used for the drag force instead of the body's.
class IRigidbodyDragMass2D {
public:
    virtual ~IRigidbodyDragMass2D() = default;
    // Asked each time a force is worked out, so the value may change during a drag. If it differs
    // from the body's mass, the change of velocity scales by the ratio of the two.
    virtual float GetDragMass2D() = 0;
};

/// Bends the finger position.
class IRigidbodyDragLimitTouchPosition2D {
public:
    virtual ~IRigidbodyDragLimitTouchPosition2D() = default;
    // Takes and returns a world position; only x and y of the result go into the force.
    virtual Engine::Vector3 LimitTouchPosition(RigidbodyDrag2D& drag, Engine::Vector3 position) = 0;
};

/// Bends the lever arm of the force.
class IRigidbodyDragLimitOffsetFromCenterOfMass2D {
public:
    virtual ~IRigidbodyDragLimitOffsetFromCenterOfMass2D() = default;
    // The offset runs from the centre of mass to the held spot along world axes. Returning zero
    // makes the force act at the centre, without torque.
    virtual Engine::Vector2 LimitOffsetFromCenterOfMass(RigidbodyDrag2D& drag, Engine::Vector2 offset) = 0;
};

/// Lets a finger drag a body of the 2D physics: at every fixed step a force at the held spot replaces the body's
/// velocity by one that closes a share of the way to the finger within the step.
class RigidbodyDrag2D : public Engine::Component, public KavoTouch::IUnboundSingleTouchObserver {
public:
    static void Describe(Engine::Schema<RigidbodyDrag2D>& schema);

    virtual Engine::Camera* Camera();
    virtual void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    virtual bool IsDragging() const { return m_Touch != nullptr; }
    virtual uint32_t LayerMask() const { return m_LayerMask; }
    virtual void SetLayerMask(uint32_t mask) { m_LayerMask = mask; }
    virtual Engine::Vector3 Offset() const { return m_Offset; }
    // In local space. The next touch that starts a drag overwrites it.
    virtual void SetOffset(Engine::Vector3 offset) { m_Offset = offset; }
    virtual RigidbodyDragOffsetMode2D OffsetMode() const { return m_OffsetMode; }
    virtual void SetOffsetMode(RigidbodyDragOffsetMode2D mode) { m_OffsetMode = mode; }
    virtual int Priority() const { return m_Priority; }
    // Read in OnEnable, so a new value counts from the next time the component is enabled.
    virtual void SetPriority(int priority) { m_Priority = priority; }
    virtual float Response() const { return m_Response; }
    // The share of the gap closed per fixed step: 1 aims to reach the finger in one step, 0 aims
    // at a standstill.
    virtual void SetResponse(float response) { m_Response = response; }
    virtual Engine::Rigidbody2D* Rigidbody();
    virtual const std::shared_ptr<KavoTouch::Touch>& Touch() const { return m_Touch; }
    // Swaps the touch without calling any drag hook and leaves the offset as it is.
    virtual void SetTouch(std::shared_ptr<KavoTouch::Touch> touch) { m_Touch = std::move(touch); }
    virtual Engine::Node& Transform() const { return GetNode(); }
    bool AllowDragOver = false;

    // Drops the drag and tells the observer it was cancelled; does nothing when no touch is held.
    void Cancel();
    /// The force of one fixed step, for the held spot and finger given; applied by the fixed step.
    Engine::Vector2 DragForce(Engine::Vector2 heldSpot, Engine::Vector2 finger);
    // The substitute mass if the node has a provider, else the body's, else 0.
    float GetMass();

    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) override { return false; }
    bool OnUnboundTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchEnded(const std::shared_ptr<KavoTouch::Touch>&) override { return false; }
    bool OnUnboundTouchCancelled(const std::shared_ptr<KavoTouch::Touch>&) override { return false; }

protected:
    void OnFixedStep() override;
    void OnDisable() override;
    void OnEnable() override;
    void Reset() override;
    virtual void OnDragBegan();
    virtual void OnDragMoved();
    virtual void OnDragEnded();
    virtual void OnDragCancelled();
    virtual Engine::Vector2 LimitOffsetFromCenterOfMass(Engine::Vector2 offset);
    virtual Engine::Vector3 LimitTouchPosition(Engine::Vector3 position);

private:
    Engine::Vector3 ScreenToWorld(Engine::Vector2 screen);

    Engine::Ref<Engine::Camera> m_Camera;
    uint32_t m_LayerMask = ~0u;
    RigidbodyDragOffsetMode2D m_OffsetMode = RigidbodyDragOffsetMode2D::Touch;
    int m_Priority = 0;
    float m_Response = 0.5f;
    Engine::Vector3 m_Offset{0.0f};
    // Null means no drag; IsDragging tests just this.
    std::shared_ptr<KavoTouch::Touch> m_Touch;
    Engine::Ref<Engine::Rigidbody2D> m_Rigidbody;
};

}  // namespace Pudlet::Utils

ENGINE_ENUM(Pudlet::Utils::RigidbodyDragOffsetMode2D, {{"None", Pudlet::Utils::RigidbodyDragOffsetMode2D::None},
                                                       {"Touch", Pudlet::Utils::RigidbodyDragOffsetMode2D::Touch}});
