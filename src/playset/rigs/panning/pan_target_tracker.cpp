/*
 * Pushes a pan body sideways so that followed bodies stay in view. ApplyTrackingForce sums a
 * signed response per followed body, scales the sum, lets ClampTrackingForce trim it against the
 * bounds and adds it to the pan's velocity. m_Targets holds the followed bodies and m_Anchors
 * where each came nearest; computing a response also updates its anchor. GrabbedPanTarget adds its
 * body on a grab and removes it on release or when disabled.
 */
#include "playset/rigs/panning/pan_target_tracker.h"

#include <algorithm>
#include <cmath>

#include "foundation/math/easing.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/motion/vector_equality.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/panning/pan_damper.h"

namespace KavoPlayset::Panning {

constexpr float MAX_CORRECTION = 2.0f;  // a coasting correction is at most this many times the push

ENGINE_REGISTER(PanTargetTracker, "KavoPlayset.Panning.PanTargetTracker");
ENGINE_REGISTER(GrabbedPanTarget, "KavoPlayset.Panning.GrabbedPanTarget");

void PanTargetTracker::Describe(Engine::Schema<PanTargetTracker>& schema) {
    schema.Field("m_Bounds", &PanTargetTracker::m_Bounds);
    schema.Field("m_Camera", &PanTargetTracker::m_Camera);
    schema.Field("m_Damper", &PanTargetTracker::m_Damper);
    schema.Field("m_Moveable", &PanTargetTracker::m_Moveable);
    schema.Field("m_Strength", &PanTargetTracker::m_Strength);
    schema.Field("m_SafeArea", &PanTargetTracker::m_SafeArea);
    schema.Field("m_ResponseFade", &PanTargetTracker::m_ResponseFade);
}

PanBounds* PanTargetTracker::Bounds() {
    if (!m_Bounds)
        m_Bounds = GetNode().GetComponent<PanBounds>();
    return m_Bounds.Get();
}

Engine::Camera* PanTargetTracker::GetCamera() {
    return Engine::CachedInChildren(m_Camera, GetNode());
}

PanDamper* PanTargetTracker::Damper() {
    if (!m_Damper)
        m_Damper = GetNode().GetComponent<PanDamper>();
    return m_Damper.Get();
}

Core::Moveable* PanTargetTracker::GetMoveable() {
    return Engine::CachedInChildren(m_Moveable, GetNode());
}

void PanTargetTracker::SetTuning(float strength, float safeArea, float responseFade) {
    m_Strength = strength;
    m_SafeArea = safeArea;
    m_ResponseFade = responseFade;
}

std::vector<PanTargetTracker::Entry>::iterator PanTargetTracker::Find(std::vector<Entry>& entries,
                                                                      const Core::Moveable* target) {
    return std::find_if(entries.begin(), entries.end(),
                        [target](const Entry& entry) { return entry.first.Get() == target; });
}

void PanTargetTracker::Add(Core::Moveable* target, Engine::Vector2 offset) {
    if (!target || Find(m_Targets, target) != m_Targets.end())
        return;
    // The target has to be stored first: CalculateAnchor goes through OffsetX, which looks the
    // offset up in m_Targets.
    m_Targets.emplace_back(target, offset);
    m_Anchors.emplace_back(target, CalculateAnchor(*target));
}

void PanTargetTracker::Remove(Core::Moveable* target) {
    auto found = Find(m_Targets, target);
    if (found == m_Targets.end())
        return;
    m_Targets.erase(found);
    auto anchor = Find(m_Anchors, target);
    if (anchor != m_Anchors.end())
        m_Anchors.erase(anchor);
}

// With the old anchors dropped, each body counts as not having moved away yet, so its push falls
// to zero and fades in again.
void PanTargetTracker::RecalculateAnchors() {
    m_Anchors.clear();
    for (const Entry& entry : m_Targets)
        if (Core::Moveable* target = entry.first.Get())
            m_Anchors.emplace_back(target, Engine::Vector2(OffsetX(*target), 0.0f));
}

Engine::Vector2 PanTargetTracker::Anchor(Core::Moveable* target) const {
    auto found = std::find_if(m_Anchors.begin(), m_Anchors.end(),
                              [target](const Entry& entry) { return entry.first.Get() == target; });
    return found != m_Anchors.end() ? found->second : Engine::Vector2(0.0f);
}

// Signed x distance from the tracker's own node to the body plus its follow offset; a body that is
// not followed gets offset (0, 0).
float PanTargetTracker::OffsetX(Core::Moveable& target) const {
    auto found = std::find_if(m_Targets.begin(), m_Targets.end(),
                              [&target](const Entry& entry) { return entry.first.Get() == &target; });
    Engine::Vector2 offset = found != m_Targets.end() ? found->second : Engine::Vector2(0.0f);
    return (target.Position() + offset).x - GetNode().Position().x;
}

// Returns the nearer of the stored and the current offset without storing it. With 3 stored, a
// body at 5 keeps 3 and a body at 1 gives 1. Only the size counts, so a body crossing from 1 to -3
// keeps 1.
Engine::Vector2 PanTargetTracker::CalculateAnchor(Core::Moveable& target) const {
    float dx = OffsetX(target);
    auto found = std::find_if(m_Anchors.begin(), m_Anchors.end(),
                              [&target](const Entry& entry) { return entry.first.Get() == &target; });
    // The anchor only ever moves toward the tracker.
    if (found != m_Anchors.end() && std::abs(found->second.x) <= std::abs(dx))
        return found->second;
    return {dx, 0.0f};
}

float PanTargetTracker::CalculateAnchorResponse(Core::Moveable& target) {
    Engine::Vector2 anchor = CalculateAnchor(target);
    auto found = Find(m_Anchors, &target);
    if (found != m_Anchors.end())
        found->second = anchor;
    else
        m_Anchors.emplace_back(&target, anchor);
    // The anchor is already up to date here, so a body coming nearer has moved 0 away. Anchor 3
    // and offset 5 give 2, which is t = 0.5 at a fade distance of 4.
    float away = std::abs(OffsetX(target) - anchor.x);
    // Without a fade distance the push is there in full as soon as the body has moved at all.
    float t = m_ResponseFade > 0.0f ? Engine::Math::Clamp01(away / m_ResponseFade) : (away > 0.0f ? 1.0f : 0.0f);
    return KavoEasing::Sine::EaseInOut(0.0f, 1.0f, t);
}

float PanTargetTracker::HalfWidth() {
    Engine::Camera* camera = GetCamera();
    return camera ? camera->Aspect() * camera->OrthographicSize() : 0.0f;
}

// With a half width of 10 and a safe area of 0.6 the push starts at 6; a body at 8 is 2 beyond,
// halfway through the remaining 4.
float PanTargetTracker::CalculateTrackingResponse(Core::Moveable& target) {
    float h = HalfWidth();
    float s = m_SafeArea * h;
    float dx = OffsetX(target);
    float beyond = std::max(0.0f, std::abs(dx) - s);
    // A safe area as wide as the view leaves no room to fade in: past it the push is full.
    float u = h > s ? Engine::Math::Clamp01(beyond / (h - s)) : (beyond > 0.0f ? 1.0f : 0.0f);
    // The push is opposite in sign to the body's offset: a body on the right sends the pan left.
    float sign = -dx >= 0.0f ? 1.0f : -1.0f;
    // CalculateAnchorResponse must run even while the eased factor is 0, because it also moves the
    // anchor. Skipped inside the safe area, the anchor would go stale.
    return sign * KavoEasing::Sine::EaseInOut(0.0f, 1.0f, u) * CalculateAnchorResponse(target);
}

// The response is worked out first, so the anchor is updated even if the push is then dropped.
// Bleed and response of the same sign mean the pan is already past the margin it would be pushed
// toward.
float PanTargetTracker::GetTrackingResponse(Core::Moveable& target) {
    float response = CalculateTrackingResponse(target);
    PanBounds* bounds = Bounds();
    Core::Moveable* pan = GetMoveable();
    if (bounds && pan && bounds->GetBleed(pan->Position()).x * response > 0.0f)
        return 0.0f;
    return response;
}

Engine::Vector2 PanTargetTracker::ClampTrackingForce(Engine::Vector2 force) {
    PanDamper* damper = Damper();
    PanBounds* bounds = Bounds();
    Core::Moveable* pan = GetMoveable();
    // Without damping a pan never comes to rest, so there is no coasting distance to correct.
    if (!Core::IsNonZero(force) || !damper || !bounds || !pan || damper->Damping() <= 0.0f)
        return force;
    float d = damper->Damping();
    Engine::Vector2 v = pan->Velocity();
    // Losing a share d of its velocity per step, a pan travels about velocity / d before resting.
    // With d = 0.1, velocity 1 and force 0.2 it would coast 12.
    Engine::Vector2 coast = (v + force) / d;
    // The direction of the coast picks the margin, not that of the force: a pan moving fast to the
    // right is measured against the right margin even while pushed left.
    Engine::Vector2 margin = coast.x < 0.0f ? bounds->MarginLeft() : bounds->MarginRight();
    Engine::Vector2 room = margin - pan->Position();
    if (glm::dot(room, room) < glm::dot(coast, coast)) {
        // Aims the coast to end on the margin: with 5 of room the velocity should be 0.5, so the
        // correction is -0.7. The cap of twice the force cuts it to -0.4, which turns the force
        // into -0.2 and brakes the pan to 0.8.
        Engine::Vector2 correction = room * d - v - force;
        float limit = MAX_CORRECTION * glm::length(force);
        float length = glm::length(correction);
        if (length > limit)
            correction *= limit / length;
        force += correction;
    }
    return force;
}

void PanTargetTracker::ApplyTrackingForce() {
    Core::Moveable* pan = GetMoveable();
    if (!pan)
        return;
    float sum = 0.0f;
    std::vector<Entry> targets = m_Targets;
    for (const Entry& entry : targets)
        if (Core::Moveable* target = entry.first.Get())
            sum += GetTrackingResponse(*target);
    // Opposite responses cancel and those on one side add up, so several bodies can push harder
    // than m_Strength. Summing before the clamp lets it judge the whole push.
    Engine::Vector2 force{sum * m_Strength, 0.0f};
    pan->SetVelocity(pan->Velocity() + ClampTrackingForce(force));
}

void GrabbedPanTarget::Describe(Engine::Schema<GrabbedPanTarget>& schema) {
    schema.Field("m_Grabbable", &GrabbedPanTarget::m_Grabbable);
    schema.Field("m_Moveable", &GrabbedPanTarget::m_Moveable);
}

Core::Grabbable* GrabbedPanTarget::GetGrabbable() {
    return Engine::CachedInParent(m_Grabbable, GetNode());
}

Core::Moveable* GrabbedPanTarget::GetMoveable() {
    return Engine::CachedInParent(m_Moveable, GetNode());
}

PanTargetTracker* GrabbedPanTarget::Tracker() {
    return Engine::CachedInParent(m_Tracker, GetNode());
}

// Dropping earlier subscriptions first keeps a repeated enable from hearing each grab twice.
void GrabbedPanTarget::OnEnable() {
    Unsubscribe();
    Core::Grabbable* grabbable = GetGrabbable();
    if (!grabbable)
        return;
    // Remembers the grabbable actually subscribed to, so Unsubscribe reaches it even if
    // m_Grabbable has changed since.
    m_Listened = grabbable;
    m_GrabConnection = grabbable->OnGrab.Subscribe(this, &GrabbedPanTarget::OnGrab);
    m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &GrabbedPanTarget::OnRelease);
}

void GrabbedPanTarget::OnDisable() {
    Unsubscribe();
    // Switched off while held, it would never hear the release and pull the pan for good.
    StopTracking();
}

void GrabbedPanTarget::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_Listened.Get()) {
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_Listened.Reset();
}

void GrabbedPanTarget::OnGrab(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    PanTargetTracker* tracker = Tracker();
    if (!tracker)
        return;
    tracker->Add(GetMoveable(), {0.0f, 0.0f});
    m_IsTracked = true;
}

void GrabbedPanTarget::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    // Gets StopTracking past its guard, so a release takes the body out even when no grab was
    // recorded here.
    m_IsTracked = true;
    StopTracking();
}

// The guard keeps a disable without a recorded grab from removing a body that was added by other
// means.
void GrabbedPanTarget::StopTracking() {
    if (!m_IsTracked)
        return;
    m_IsTracked = false;
    if (PanTargetTracker* tracker = Tracker())
        tracker->Remove(GetMoveable());
}

}  // namespace KavoPlayset::Panning
