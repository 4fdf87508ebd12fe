#pragma once

#include <memory>

#include "foundation/touch/touch_observers.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/ref.h"
#include "platform/scene/schema.h"
#include "playset/motion/body_interfaces.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Panning {

/// Lets any touch grab the pan, and claims it for good once it has travelled sideways far enough; lets go when
/// another observer takes the touch first.
class PanGrabber final : public Engine::Component,
                         public Core::IGrabbable,
                         public KavoTouch::IUnboundSingleTouchObserver {
public:
    static void Describe(Engine::Schema<PanGrabber>& schema);

    /// The camera set in the scene, else the first on this object or its children.
    Engine::Camera* GetCamera();
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }
    /// The grabbable set in the scene, else the one on this object.
    Core::Grabbable* GetGrabbable() const override;
    bool IsGrabbed() const;
    bool IsGrabEnabled() const { return m_IsGrabEnabled; }
    void SetIsGrabEnabled(bool enabled) { m_IsGrabEnabled = enabled; }
    float DragOverAllowance() const { return m_DragOverAllowance; }
    void SetDragOverAllowance(float allowance) { m_DragOverAllowance = allowance; }
    void SetPriority(int priority) { m_Priority = priority; }
    float DistanceDragged() const { return m_DistanceDragged; }
    const std::shared_ptr<KavoTouch::Touch>& GetTouch() const { return m_Touch; }

    bool OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    void OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) override;
    bool OnUnboundTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void Unsubscribe();
    bool Claim(const std::shared_ptr<KavoTouch::Touch>& touch);
    bool Holds(const std::shared_ptr<KavoTouch::Touch>& touch) const;
    void Release(const std::shared_ptr<KavoTouch::Touch>& touch);
    float WorldX(Engine::Vector2 screenPoint);
    void OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);
    void OnRelease(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer& touch);

    Engine::Ref<Engine::Camera> m_Camera;
    mutable Engine::Ref<Core::Grabbable> m_Grabbable;
    bool m_IsGrabEnabled = false;
    float m_DragOverAllowance = 0;  // 0..1 world units of sideways travel before the pan claims a touch
    int m_Priority = 0;             // -100..100 with the touch dispatcher
    float m_DistanceDragged = 0;
    std::shared_ptr<KavoTouch::Touch> m_Touch;  // the claimed touch
    Engine::Ref<Core::Grabbable> m_Listened;
    Engine::Connection m_GrabConnection;
    Engine::Connection m_ReleaseConnection;
};

}  // namespace KavoPlayset::Panning
