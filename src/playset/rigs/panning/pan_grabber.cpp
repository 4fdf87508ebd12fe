/*
 * Shares a touch with the rest of the scene until it proves to be a pan. OnTouchBegan grabs
 * without taking the touch, the unbound handlers add up its sideways travel, and Claim takes it
 * once that passes the allowance. From then on m_Touch marks it as the pan's own and the bound
 * handlers end the grab. OnUpdate gives up the grab when the touch has been bound but is not
 * m_Touch. PanDragger reads the same travel to ease the drag in.
 */
#include "playset/rigs/panning/pan_grabber.h"

#include <cmath>

#include "foundation/touch/touch.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanGrabber, "KavoPlayset.Panning.PanGrabber");

void PanGrabber::Describe(Engine::Schema<PanGrabber>& schema) {
    schema.Field("m_Camera", &PanGrabber::m_Camera);
    schema.Field("m_Grabbable", &PanGrabber::m_Grabbable);
    schema.Field("m_IsGrabEnabled", &PanGrabber::m_IsGrabEnabled);
    schema.Field("m_DragOverAllowance", &PanGrabber::m_DragOverAllowance);
    schema.Field("m_Priority", &PanGrabber::m_Priority);
}

Engine::Camera* PanGrabber::GetCamera() {
    return Engine::CachedInChildren(m_Camera, GetNode());
}

Core::Grabbable* PanGrabber::GetGrabbable() const {
    if (!m_Grabbable)
        m_Grabbable = GetNode().GetComponent<Core::Grabbable>();
    return m_Grabbable.Get();
}

bool PanGrabber::IsGrabbed() const {
    Core::Grabbable* grabbable = GetGrabbable();
    return grabbable && grabbable->IsGrabbed();
}

void PanGrabber::OnEnable() {
    // The priority is handed over only here, so SetPriority takes effect at the next enable.
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(static_cast<KavoTouch::ISingleTouchObserver*>(this), m_Priority, true);
    Unsubscribe();
    if (Core::Grabbable* grabbable = GetGrabbable()) {
        m_Listened = grabbable;
        m_GrabConnection = grabbable->OnGrab.Subscribe(this, &PanGrabber::OnGrab);
        m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &PanGrabber::OnRelease);
    }
}

void PanGrabber::OnDisable() {
    Unsubscribe();
    if (KavoTouch::TouchDispatcher* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(static_cast<KavoTouch::ISingleTouchObserver*>(this));
}

void PanGrabber::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_Listened.Get()) {
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_Listened.Reset();
}

// The touch itself is compared, so a second finger adds no travel and cannot claim the pan.
bool PanGrabber::Holds(const std::shared_ptr<KavoTouch::Touch>& touch) const {
    Core::Grabbable* grabbable = GetGrabbable();
    return grabbable && grabbable->IsGrabbed() && grabbable->GetTouch() == touch;
}

void PanGrabber::Release(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (Core::Grabbable* grabbable = GetGrabbable())
        grabbable->Release(touch);
}

bool PanGrabber::Claim(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // The travel must exceed the allowance, so even an allowance of 0 needs some movement.
    if (!Holds(touch) || m_DistanceDragged <= m_DragOverAllowance)
        return false;
    m_Touch = touch;
    return true;
}

float PanGrabber::WorldX(Engine::Vector2 screenPoint) {
    Engine::Camera* camera = GetCamera();
    // Without a camera both readings in OnUnboundTouchMoved are the same, so no travel adds up and
    // the pan claims nothing.
    if (!camera)
        return GetNode().Position().x;
    return camera->ScreenToWorldPoint(Engine::Vector3(screenPoint, 0.0f)).x;
}

bool PanGrabber::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Core::Grabbable* grabbable = GetGrabbable();
    if (grabbable && m_IsGrabEnabled)
        grabbable->Grab(GetCamera(), touch);
    // The touch stays free for pieces and observers further down.
    return false;
}

void PanGrabber::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {}

void PanGrabber::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Other fingers may end while the pan is held; only the claimed one lets go of it here.
    if (touch == m_Touch)
        Release(touch);
}

void PanGrabber::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch == m_Touch)
        Release(touch);
}

bool PanGrabber::OnUnboundTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    return Claim(touch);
}

bool PanGrabber::OnUnboundTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Path length counts, not net displacement: 0.1 right and 0.1 back make 0.2. It is added
    // before Claim, so the move that crosses the allowance claims the touch itself.
    if (Holds(touch))
        m_DistanceDragged += std::abs(WorldX(touch->Position()) - WorldX(touch->PreviousPosition()));
    return Claim(touch);
}

bool PanGrabber::OnUnboundTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A short tap never reaches a claim, so m_Touch is not checked: its grab has to end here.
    Release(touch);
    return false;
}

bool PanGrabber::OnUnboundTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    Release(touch);
    return false;
}

void PanGrabber::OnGrab(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    // Travel carried over from the last grab would let a new touch be claimed too early.
    m_DistanceDragged = 0.0f;
}

void PanGrabber::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    m_Touch.reset();
}

void PanGrabber::OnUpdate() {
    // Another observer bound the touch: the pan lets go of it.
    Core::Grabbable* grabbable = GetGrabbable();
    if (!grabbable || !grabbable->IsGrabbed())
        return;
    Core::Grabbable::TouchPointer touch = grabbable->GetTouch();  // a copy: the release clears the original
    // The claimed touch is excluded, since being bound to the pan must not end its own grab.
    if (touch && touch->HasEverBeenBound() && touch != m_Touch)
        grabbable->Release(touch);
}

}  // namespace KavoPlayset::Panning
