/*
 * Makes a node touchable through a flat box. While enabled, the area is registered with the
 * dispatcher; it takes a touch by returning true from OnTouchBegan, or from OnUnboundTouchMoved
 * when one slides in, and relays what follows to the observers on its own node. The box comes from
 * the renderers or from Center and Extents, which are in the node's local space, while HitTest
 * compares world coordinates.
 */
#include "foundation/touch/touch_area.h"

#include "foundation/data/renderer_extensions.h"
#include "foundation/touch/touch_dispatcher.h"
#include "platform/scene/node.h"

namespace KavoTouch {

ENGINE_REGISTER(TouchArea, "KavoTouch.TouchArea");

void TouchArea::Describe(Engine::Schema<TouchArea>& schema) {
    schema.Field("Camera", &TouchArea::m_Camera);
    schema.Field("m_Priority", &TouchArea::m_Priority);
    schema.Field("UseUnboundTouches", &TouchArea::UseUnboundTouches);
    schema.Field("m_PassTouchesThrough", &TouchArea::m_PassTouchesThrough);
    schema.Field("DetectTouchExit", &TouchArea::DetectTouchExit);
    schema.Field("TouchAnywhere", &TouchArea::TouchAnywhere);
    schema.Field("UseRendererBounds", &TouchArea::UseRendererBounds);
    schema.Field("Center", &TouchArea::Center);
    schema.Field("Extents", &TouchArea::Extents);
}

void TouchArea::Reset() {
    // The two setters register an active area again if the value changes; the plain flags below
    // are read at each hit test and need no such step.
    SetPriority(0);
    SetPassTouchesThrough(false);
    TouchAnywhere = false;
    UseRendererBounds = true;
}

// Registration

void TouchArea::OnEnable() {
    Register();
}

void TouchArea::OnDisable() {
    if (TouchDispatcher* dispatcher = TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
}

// Also called after a change, to hand over the current values. An inactive area can skip this,
// because OnEnable passes them later. The last argument is inverted: an area that passes touches
// through does not swallow them.
void TouchArea::Register() {
    if (!IsActiveAndEnabled())
        return;
    if (TouchDispatcher* dispatcher = TouchDispatcher::Instance())
        dispatcher->Add(this, m_Priority, !m_PassTouchesThrough);
}

void TouchArea::SetPriority(int priority) {
    if (priority == m_Priority)
        return;
    m_Priority = priority;
    Register();
}

void TouchArea::SetPassTouchesThrough(bool passThrough) {
    if (passThrough == m_PassTouchesThrough)
        return;
    m_PassTouchesThrough = passThrough;
    Register();
}

// Hit box

Engine::Bounds TouchArea::GetBounds() const {
    return UseRendererBounds ? RendererBounds() : RectangleBounds();
}

Engine::Bounds TouchArea::RendererBounds() const {
    const Engine::Node& node = GetNode();
    Engine::Vector3 position = node.Position();
    // Both corners start at the node's position, so if the range leaves them untouched the box is
    // a single point there with zero extents.
    Engine::Vector2 min(position), max(position);
    KavoUtils::RendererExtensions::RendererRangeXY(node, min, max);
    Engine::Bounds bounds;
    bounds.Center = Engine::Vector3((min + max) * 0.5f, position.z);
    bounds.Extents = Engine::Vector3((max - min) * 0.5f, 0.0f);
    return bounds;
}

Engine::Bounds TouchArea::RectangleBounds() const {
    const Engine::Node& node = GetNode();
    // All four corners are needed because rotation changes which ones are outermost: Extents of
    // (2, 1) on an unscaled node turned a quarter about z give a world box 2 wide and 4 high.
    const Engine::Vector2 corners[] = {Center - Extents, Center + Engine::Vector2(Extents.x, -Extents.y),
                                       Center + Extents, Center + Engine::Vector2(-Extents.x, Extents.y)};
    Engine::Vector2 min(0.0f), max(0.0f);
    for (size_t i = 0; i < std::size(corners); ++i) {
        Engine::Vector2 world(node.TransformPoint(Engine::Vector3(corners[i], 0.0f)));
        // The first corner replaces the zero start values, which would otherwise stretch the box
        // to the world origin.
        min = i == 0 ? world : glm::min(min, world);
        max = i == 0 ? world : glm::max(max, world);
    }
    float z = node.Position().z;
    return Engine::Bounds::FromMinMax({min, z}, {max, z});
}

void TouchArea::SetBounds(const Engine::Bounds& bounds) {
    const Engine::Node& node = GetNode();
    Center = Engine::Vector2(node.InverseTransformPoint(bounds.Center));
    // The local maximum less the local centre is the half size. For an unrotated node at the
    // origin with scale 2, a world centre of (4, 0) and maximum of (6, 2) give Center (2, 0) and
    // Extents (1, 1).
    Extents = Engine::Vector2(node.InverseTransformPoint(bounds.Max())) - Center;
}

Engine::Bounds TouchArea::LocalBounds() const {
    const Engine::Node& node = GetNode();
    Engine::Bounds world = GetBounds();
    Engine::Vector3 center = node.InverseTransformPoint(world.Center);
    Engine::Vector3 size = 2.0f * (node.InverseTransformPoint(world.Max()) - center);
    return {center, size * 0.5f};
}

void TouchArea::SetLocalBounds(const Engine::Bounds& bounds) {
    Center = Engine::Vector2(bounds.Center);
    Extents = Engine::Vector2(bounds.Extents);
}

void TouchArea::MatchRendererBounds() {
    SetBounds(RendererBounds());
}

bool TouchArea::HitTest(Engine::Vector2 screenPoint) {
    if (!Enabled() || !GetNode().ActiveInHierarchy())
        return false;
    // Comes before the camera check, so such an area is hit even with no camera set.
    if (TouchAnywhere)
        return true;
    Engine::Camera* camera = m_Camera.Get();
    if (!camera)
        return false;
    Engine::Bounds bounds = GetBounds();
    // Unprojecting at the box's own depth puts the point in the plane of the box, so comparing x
    // and y is enough; points on the edge count as hits.
    float depth = bounds.Center.z - camera->GetNode().Position().z;
    Engine::Vector3 world = camera->ScreenToWorldPoint({screenPoint, depth});
    Engine::Vector3 min = bounds.Min(), max = bounds.Max();
    return world.x >= min.x && world.x <= max.x && world.y >= min.y && world.y <= max.y;
}

// Events

template <class Call>
void TouchArea::Relay(Call call) {
    for (ITouchAreaObserver* observer : GetNode().GetComponents<ITouchAreaObserver>())
        call(*observer);
}

bool TouchArea::OnTouchBegan(const std::shared_ptr<Touch>& touch) {
    if (!HitTest(*touch))
        return false;
    Relay([&](ITouchAreaObserver& observer) { observer.OnTouchDown(*this, touch); });
    return true;
}

void TouchArea::OnTouchMoved(const std::shared_ptr<Touch>& touch) {
    // Fires only on the step across the edge, with the previous position inside and the current
    // one outside. The touch stays held, so coming back and leaving again reports another exit.
    if (DetectTouchExit && !HitTest(touch->Position()) && HitTest(touch->PreviousPosition()))
        Relay([&](ITouchAreaObserver& observer) { observer.OnTouchExit(*this, touch); });
}

void TouchArea::OnTouchEnded(const std::shared_ptr<Touch>& touch) {
    Relay([&](ITouchAreaObserver& observer) { observer.OnTouchUp(*this, touch); });
}

void TouchArea::OnTouchCancelled(const std::shared_ptr<Touch>& touch) {
    Relay([&](ITouchAreaObserver& observer) { observer.OnTouchCancelled(*this, touch); });
}

// Returning true makes the handler bind the touch, so its later moves go to OnTouchMoved and the
// entry is not reported again.
bool TouchArea::OnUnboundTouchMoved(const std::shared_ptr<Touch>& touch) {
    if (!UseUnboundTouches || !HitTest(*touch))
        return false;
    Relay([&](ITouchAreaObserver& observer) { observer.OnTouchEnter(*this, touch); });
    return true;
}

// A beginning touch has already been offered through OnTouchBegan.
bool TouchArea::OnUnboundTouchBegan(const std::shared_ptr<Touch>&) {
    return false;
}
// Observers here were never told of this touch, so its end is not claimed either.
bool TouchArea::OnUnboundTouchEnded(const std::shared_ptr<Touch>&) {
    return false;
}
bool TouchArea::OnUnboundTouchCancelled(const std::shared_ptr<Touch>&) {
    return false;
}

}  // namespace KavoTouch
