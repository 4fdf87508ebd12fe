/*
 * Defines how a touch area reports what becomes of its touches: an interface with one method per
 * event, and a ready-made component that turns those events into assignable callbacks. A class can
 * implement the interface itself, or code elsewhere can fill the component's slots instead. The
 * area and the touch are passed with each event, so one function can serve several areas and still
 * tell them apart.
 */
#pragma once

#include <functional>
#include <memory>

#include "foundation/touch/touch.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoTouch {

// Declared and not included, because touch_area.h includes this header and a reference needs no
// full type.
class TouchArea;

/// Told what happens to the touches of the touch area on the same node.
class ITouchAreaObserver {
public:
    virtual ~ITouchAreaObserver() = default;
    virtual void OnTouchCancelled(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchDown(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchEnter(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchExit(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) = 0;
    virtual void OnTouchUp(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) = 0;
};

/// Relays a touch area's five events to callbacks that its owner assigns, while this component is enabled.
class TouchAreaObserver : public Engine::Component, public ITouchAreaObserver {
public:
    using Delegate = std::function<void(TouchArea& touchArea, const std::shared_ptr<Touch>& touch)>;

    static void Describe(Engine::Schema<TouchAreaObserver>& schema);

    // Each slot starts out empty, and an event whose slot is empty is dropped.
    Delegate TouchCancelledDelegate;
    Delegate TouchDownDelegate;
    Delegate TouchEnterDelegate;
    Delegate TouchExitDelegate;
    Delegate TouchUpDelegate;

    void OnTouchCancelled(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) override;
    void OnTouchDown(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) override;
    void OnTouchEnter(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) override;
    void OnTouchExit(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) override;
    void OnTouchUp(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) override;

private:
    void Relay(const Delegate& callback, TouchArea& touchArea, const std::shared_ptr<Touch>& touch) const;
};

}  // namespace KavoTouch
