/*
 * Passes the touches of a touch area on to a grabbable: pressing or entering tries to grab,
 * lifting or cancelling releases. Both paths find the grabbable through GetGrabbable and do
 * nothing without one. The grabber keeps no record of touches and asks the grabbable itself
 * whether it is held.
 */
#include "playset/motion/touch_area_grabber.h"

#include "foundation/touch/touch_area.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/grabbable.h"

namespace KavoPlayset::Core {

ENGINE_REGISTER(TouchAreaGrabber, "KavoPlayset.Core.TouchAreaGrabber");

void TouchAreaGrabber::Describe(Engine::Schema<TouchAreaGrabber>& schema) {
    schema.Field("m_Grabbable", &TouchAreaGrabber::m_Grabbable);
    schema.Field("m_Mode", &TouchAreaGrabber::m_Mode);
}

Grabbable* TouchAreaGrabber::GetGrabbable() {
    return CachedInChildren(m_Grabbable, GetNode());
}

void TouchAreaGrabber::TryGrab(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) {
    Grabbable* grabbable = GetGrabbable();
    if (!grabbable)
        return;
    // In LastTouch mode Grab is called even while another touch holds the object; in FirstTouch
    // mode a further finger is ignored while IsGrabbed is true.
    if (m_Mode == GrabberMode::LastTouch || !grabbable->IsGrabbed())
        grabbable->Grab(touchArea.GetCamera(), touch);
}

void TouchAreaGrabber::TryRelease(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Touches that FirstTouch turned away are passed on here as well, so it is the grabbable that
    // has to tell by the touch whether its hold ends.
    if (Grabbable* grabbable = GetGrabbable())
        grabbable->Release(touch);
}

void TouchAreaGrabber::OnTouchDown(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TryGrab(touchArea, touch);
}

void TouchAreaGrabber::OnTouchEnter(KavoTouch::TouchArea& touchArea, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TryGrab(touchArea, touch);
}

void TouchAreaGrabber::OnTouchUp(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TryRelease(touch);
}

void TouchAreaGrabber::OnTouchCancelled(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>& touch) {
    TryRelease(touch);
}

void TouchAreaGrabber::OnTouchExit(KavoTouch::TouchArea&, const std::shared_ptr<KavoTouch::Touch>&) {}

}  // namespace KavoPlayset::Core
