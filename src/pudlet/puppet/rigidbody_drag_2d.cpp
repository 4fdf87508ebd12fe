/*
 * Turns one finger into a force on a 2D body. OnTouchBegan takes a touch that hits one of the
 * node's colliders and remembers the held spot; from then on OnFixedStep pulls that spot towards
 * the finger until the touch ends or is cancelled. Touch moves only notify the observer, since the
 * finger's position is read afresh at each fixed step. Observers, limiters and a substitute mass
 * are looked up on the same node when they are needed, and each of them is optional.
 */
#include "pudlet/puppet/rigidbody_drag_2d.h"

#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigidbody_2d.h"
#include "platform/render/camera.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "platform/scene/type_info.h"

namespace Pudlet::Utils {

ENGINE_REGISTER(RigidbodyDrag2D, "Pudlet.Utils.RigidbodyDrag2D");

void RigidbodyDrag2D::Describe(Engine::Schema<RigidbodyDrag2D>& schema) {
    schema.Field("AllowDragOver", &RigidbodyDrag2D::AllowDragOver);
    schema.Field("Camera", &RigidbodyDrag2D::m_Camera);
    schema.Field("LayerMask", &RigidbodyDrag2D::m_LayerMask);
    schema.Field("OffsetMode", &RigidbodyDrag2D::m_OffsetMode);
    schema.Field("Priority", &RigidbodyDrag2D::m_Priority);
    schema.Field("Response", &RigidbodyDrag2D::m_Response);
}

void RigidbodyDrag2D::Reset() {
    AllowDragOver = false;
    m_Camera.Reset();
    m_LayerMask = ~0u;
    m_OffsetMode = RigidbodyDragOffsetMode2D::Touch;
    m_Priority = 0;
    m_Response = 0.5f;
}

// Returns the cached camera while it lives. Otherwise it tries the main camera, then the tree from
// the root down, and returns null after logging an error, which repeats at each call that finds
// nothing.
Engine::Camera* RigidbodyDrag2D::Camera() {
    if (Engine::Camera* alive = m_Camera.Get())
        return alive;
    m_Camera = Engine::Camera::Main();
    if (!m_Camera)
        m_Camera = GetNode().Root().GetComponentInChildren<Engine::Camera>();
    if (!m_Camera)
        Engine::Log::Write(Engine::LogType::Error, &GetNode(), "{0} ({1}) could not find a camera!",
                           {GetNode().Name(), "Pudlet.Utils.RigidbodyDrag2D"});
    return m_Camera.Get();
}

Engine::Rigidbody2D* RigidbodyDrag2D::Rigidbody() {
    return Engine::CachedOnNode(m_Rigidbody, GetNode());
}

void RigidbodyDrag2D::OnEnable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, true);
}

void RigidbodyDrag2D::OnDisable() {
    // A drag still running is finished as ended, not cancelled, so the observer gets its closing
    // call before the component leaves the dispatcher.
    if (m_Touch)
        OnTouchEnded(m_Touch);
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

// Needs a camera, so callers check Camera() first. The depth is the node's distance from the
// camera along z: a node at z 0 and a camera at z -10 give 10.
Engine::Vector3 RigidbodyDrag2D::ScreenToWorld(Engine::Vector2 screen) {
    Engine::Camera* camera = Camera();
    float depth = GetNode().Position().z - camera->GetNode().Position().z;
    return camera->ScreenToWorldPoint({screen, depth});
}

void RigidbodyDrag2D::Cancel() {
    if (m_Touch)
        OnTouchCancelled(m_Touch);
}

bool RigidbodyDrag2D::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // One touch at a time: a second finger is refused while the first is held.
    if (!Camera() || !Rigidbody() || m_Touch)
        return false;
    Engine::Vector3 w = ScreenToWorld(touch->Position());
    for (Engine::Collider2D* collider : GetNode().GetComponentsInChildren<Engine::Collider2D>()) {
        // Bit n of the mask stands for layer n, so a collider on layer 3 is tested against the
        // value 8.
        bool onLayer = (m_LayerMask & (1u << static_cast<uint32_t>(collider->GetNode().Layer()))) != 0;
        if (!onLayer || !collider->OverlapPoint(Engine::Vector2(w)))
            continue;
        m_Touch = touch;
        // Stored in the node's local space, so the held spot turns and moves with the body.
        // Without the touch mode it is the node's origin.
        m_Offset = m_OffsetMode == RigidbodyDragOffsetMode2D::Touch ? GetNode().InverseTransformPoint(w)
                                                                    : Engine::Vector3(0.0f);
        OnDragBegan();
        return true;
    }
    return false;
}

void RigidbodyDrag2D::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // Once cancelled, the finger is still bound to us but drags nothing.
    if (touch == m_Touch)
        OnDragMoved();
}

void RigidbodyDrag2D::OnTouchEnded(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    // The observer is called before the reset and can still read the touch and the offset.
    OnDragEnded();
    m_Touch.reset();
    m_Offset = Engine::Vector3(0.0f);
}

void RigidbodyDrag2D::OnTouchCancelled(const std::shared_ptr<KavoTouch::Touch>& touch) {
    if (touch != m_Touch)
        return;
    OnDragCancelled();
    m_Touch.reset();
    m_Offset = Engine::Vector3(0.0f);
}

bool RigidbodyDrag2D::OnUnboundTouchMoved(const std::shared_ptr<KavoTouch::Touch>& touch) {
    // A finger already down that slides onto a collider starts a drag by the same path as a fresh
    // touch.
    return AllowDragOver && OnTouchBegan(touch);
}

namespace {
template <class T>
T* FindOn(Engine::Node& node) {
    return node.GetComponent<T>();
}
}  // namespace

void RigidbodyDrag2D::OnDragBegan() {
    if (auto* observer = FindOn<IRigidbodyDragObserver2D>(GetNode()))
        observer->OnDragBegan2D(*this);
}

void RigidbodyDrag2D::OnDragMoved() {
    if (auto* observer = FindOn<IRigidbodyDragObserver2D>(GetNode()))
        observer->OnDragMoved2D(*this);
}

void RigidbodyDrag2D::OnDragEnded() {
    if (auto* observer = FindOn<IRigidbodyDragObserver2D>(GetNode()))
        observer->OnDragEnded2D(*this);
}

void RigidbodyDrag2D::OnDragCancelled() {
    if (auto* observer = FindOn<IRigidbodyDragObserver2D>(GetNode()))
        observer->OnDragCancelled2D(*this);
}

Engine::Vector2 RigidbodyDrag2D::LimitOffsetFromCenterOfMass(Engine::Vector2 offset) {
    auto* limiter = FindOn<IRigidbodyDragLimitOffsetFromCenterOfMass2D>(GetNode());
    return limiter ? limiter->LimitOffsetFromCenterOfMass(*this, offset) : offset;
}

Engine::Vector3 RigidbodyDrag2D::LimitTouchPosition(Engine::Vector3 position) {
    auto* limiter = FindOn<IRigidbodyDragLimitTouchPosition2D>(GetNode());
    return limiter ? limiter->LimitTouchPosition(*this, position) : position;
}

float RigidbodyDrag2D::GetMass() {
    if (auto* provider = FindOn<IRigidbodyDragMass2D>(GetNode()))
        return provider->GetDragMass2D();
    Engine::Rigidbody2D* body = Rigidbody();
    return body ? body->Mass() : 0.0f;
}

Engine::Vector2 RigidbodyDrag2D::DragForce(Engine::Vector2 heldSpot, Engine::Vector2 finger) {
    float h = Engine::Time::FixedDeltaTime();
    // The velocity that covers the share m_Response of the gap in one step. With a gap of 1, a
    // response of 0.5 and a step of 0.02 it is 25, and 25 * 0.02 = 0.5.
    Engine::Vector2 goal = (finger - heldSpot) * m_Response / h;
    // Mass times the change of velocity over the step. From rest, with mass 2 and a goal of 25,
    // the force is 2500. Needs a rigidbody, which the fixed step checks first.
    return GetMass() * (goal - Rigidbody()->Velocity()) / h;
}

void RigidbodyDrag2D::OnFixedStep() {
    Engine::Rigidbody2D* body = Rigidbody();
    if (!m_Touch || !body || !Camera())
        return;
    Engine::Vector2 held = Engine::Vector2(GetNode().TransformPoint(m_Offset));
    Engine::Vector2 finger = Engine::Vector2(LimitTouchPosition(ScreenToWorld(m_Touch->Position())));
    Engine::Vector2 force = DragForce(held, finger);
    Engine::Vector2 centre = body->WorldCenterOfMass();
    Engine::Vector2 lever = LimitOffsetFromCenterOfMass(held - centre);
    // A force off the centre of mass also turns the body. The lever limiter changes where the
    // force acts, not how strong it is.
    body->AddForceAtPosition(force, centre + lever);
}

}  // namespace Pudlet::Utils
