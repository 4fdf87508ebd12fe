/*
 * Hands each of the five touch-area events to its own callback slot. The overrides differ only in
 * the slot they name; one shared helper holds both conditions for the call.
 */
#include "foundation/touch/touch_area_observer.h"

namespace KavoTouch {

ENGINE_REGISTER(TouchAreaObserver, "KavoTouch.TouchAreaObserver");

void TouchAreaObserver::Describe(Engine::Schema<TouchAreaObserver>&) {}

void TouchAreaObserver::Relay(const Delegate& callback, TouchArea& touchArea,
                              const std::shared_ptr<Touch>& touch) const {
    // Invoking an empty std::function throws std::bad_function_call, so an unassigned slot is
    // skipped and an owner may fill just the slots it needs.
    if (Enabled() && callback)
        callback(touchArea, touch);
}

void TouchAreaObserver::OnTouchCancelled(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) {
    Relay(TouchCancelledDelegate, touchArea, touch);
}
void TouchAreaObserver::OnTouchDown(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) {
    Relay(TouchDownDelegate, touchArea, touch);
}
void TouchAreaObserver::OnTouchEnter(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) {
    Relay(TouchEnterDelegate, touchArea, touch);
}
void TouchAreaObserver::OnTouchExit(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) {
    Relay(TouchExitDelegate, touchArea, touch);
}
void TouchAreaObserver::OnTouchUp(TouchArea& touchArea, const std::shared_ptr<Touch>& touch) {
    Relay(TouchUpDelegate, touchArea, touch);
}

}  // namespace KavoTouch
