#pragma once

#include <memory>

#include "foundation/touch/touch_area_observer.h"
#include "foundation/touch/touch_observers.h"
#include "platform/render/camera.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoTouch {

/// The standard touchable thing: registered with the touch dispatcher while enabled, it takes the new touches
/// that hit it and tells the touch-area observers on its node what becomes of them.
class TouchArea : public Engine::Component, public IUnboundSingleTouchObserver {
public:
    static void Describe(Engine::Schema<TouchArea>& schema);

    /// Writing a new value registers the area again when it is enabled.
    int Priority() const { return m_Priority; }
    void SetPriority(int priority);
    bool PassTouchesThrough() const { return m_PassTouchesThrough; }
    void SetPassTouchesThrough(bool passThrough);

    Engine::Camera* GetCamera() const { return m_Camera.Get(); }
    void SetCamera(Engine::Camera* camera) { m_Camera = camera; }

    /// Whether a screen point hits; false unless active and enabled. Derived areas refine it.
    virtual bool HitTest(Engine::Vector2 screenPoint);
    bool HitTest(const Touch& touch) { return HitTest(touch.Position()); }

    /// The hit box in world space: the renderers' union, or the rectangle carried to the world.
    Engine::Bounds GetBounds() const;
    void SetBounds(const Engine::Bounds& bounds);
    Engine::Bounds LocalBounds() const;
    void SetLocalBounds(const Engine::Bounds& bounds);
    /// Sets the rectangle to the renderers' bounds.
    void MatchRendererBounds();

    bool UseUnboundTouches = false;
    bool DetectTouchExit = false;
    bool TouchAnywhere = false;
    /// Off for areas made by code; authored ones start with it on.
    bool UseRendererBounds = false;
    Engine::Vector2 Center{0.0f};
    Engine::Vector2 Extents{0.0f};

    // Called by the dispatcher only.
    bool OnUnboundTouchBegan(const std::shared_ptr<Touch>& touch) final;
    bool OnUnboundTouchMoved(const std::shared_ptr<Touch>& touch) final;
    bool OnUnboundTouchEnded(const std::shared_ptr<Touch>& touch) final;
    bool OnUnboundTouchCancelled(const std::shared_ptr<Touch>& touch) final;
    bool OnTouchBegan(const std::shared_ptr<Touch>& touch) final;
    void OnTouchMoved(const std::shared_ptr<Touch>& touch) final;
    void OnTouchEnded(const std::shared_ptr<Touch>& touch) final;
    void OnTouchCancelled(const std::shared_ptr<Touch>& touch) final;

protected:
    void Reset() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Register();
    Engine::Bounds RectangleBounds() const;
    Engine::Bounds RendererBounds() const;
    /// Tells every touch-area observer on this node, in component order.
    template <class Call>
    void Relay(Call call);

    Engine::Ref<Engine::Camera> m_Camera;
    int m_Priority = 0;
    bool m_PassTouchesThrough = false;
};

}  // namespace KavoTouch
