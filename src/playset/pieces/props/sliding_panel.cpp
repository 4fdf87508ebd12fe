/*
 * Slides a panel along one axis between two stops, moved by drag, tap or outside force.
 * SlidingPanelDriver joins the SpotManager and runs UpdateSlider, which damps the velocity, lets a
 * held drag replace it, moves the body and then enforces the stops. Taps and snapping forces
 * arrive as events and just change the velocity, which the next update carries out. ApplyStops
 * sets m_IsStopped on arrival and clears it once the panel is away from both stops;
 * ClampedDragForce reads it to hold a drag at the stop. The arithmetic expects m_StopA to be less
 * than m_StopB.
 */
#include "playset/pieces/props/sliding_panel.h"

#include <algorithm>
#include <cmath>

#include "foundation/audio/audio_player.h"
#include "platform/math/math.h"
#include "platform/scene/cached_lookup.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/audio_util.h"
#include "playset/sockets/snapping_force.h"

namespace KavoPlayset::Spots::Common {

ENGINE_REGISTER(SlidingPanel, "KavoPlayset.Spots.Common.SlidingPanel");
ENGINE_REGISTER(SlidingPanelDriver, "KavoPlayset.Spots.Common.SlidingPanelDriver");

namespace {

// How far inside both stops the panel must be before it counts as moving again, so that a panel resting against
// a stop does not knock again at every small drift.
constexpr float STOP_MARGIN = 0.01f;
// Impacts softer than this fraction of full volume make no sound.
constexpr float QUIET_IMPACT = 0.1f;

}  // namespace

void SlidingPanel::Describe(Engine::Schema<SlidingPanel>& schema) {
    schema.Field("Orientation", &SlidingPanel::m_Orientation);
    schema.Field("m_Mass", &SlidingPanel::m_Mass);
    schema.Field("m_DragStiffness", &SlidingPanel::m_DragStiffness);
    schema.Field("m_Friction", &SlidingPanel::m_Friction);
    schema.Field("m_StopA", &SlidingPanel::m_StopA);
    schema.Field("m_StopB", &SlidingPanel::m_StopB);
    schema.Field("m_TapStrength", &SlidingPanel::m_TapStrength);
    schema.Field("m_ImpactAudio", &SlidingPanel::m_ImpactAudio);
    schema.Field("m_ImpactVolumeRange", &SlidingPanel::m_ImpactVolumeRange);
    schema.Field("m_SwipeAudio", &SlidingPanel::m_SwipeAudio);
    schema.Field("m_SwipeVolumeRange", &SlidingPanel::m_SwipeVolumeRange);
    schema.Field("m_GizmoColor", &SlidingPanel::m_GizmoColor);
}

Core::Moveable* SlidingPanel::GetMoveable() {
    return Engine::CachedOnNode(m_Moveable, GetNode());
}

Core::Grabbable* SlidingPanel::GetGrabbable() {
    return Engine::CachedOnNode(m_Grabbable, GetNode());
}

Sockets::SnappingForce* SlidingPanel::GetSnappingForce() {
    return Engine::CachedOnNode(m_SnappingForce, GetNode());
}

// ApplyForce divides by this, so a smaller authored mass is raised to MIN_MASS.
float SlidingPanel::Mass() const {
    return std::max(MIN_MASS, m_Mass);
}

// Stop A reads as 0 and stop B as 1: with stops at 1 and 5, a panel at 3 gives 0.5. A missing body
// also reads as 0.
float SlidingPanel::Progress() {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return 0.0f;
    return Engine::Math::InverseLerp(m_StopA, m_StopB, AxisOf(moveable->LocalPosition()));
}

Engine::Vector2 SlidingPanel::Axis() const {
    return m_Orientation == Orientations::Vertical ? Engine::Vector2{0.0f, 1.0f} : Engine::Vector2{1.0f, 0.0f};
}

float SlidingPanel::AxisOf(Engine::Vector2 vector) const {
    return m_Orientation == Orientations::Vertical ? vector.y : vector.x;
}

// Works on a copy and replaces just the sliding coordinate, so the crosswise one passes through
// unchanged.
Engine::Vector2 SlidingPanel::WithAxis(Engine::Vector2 vector, float value) const {
    if (m_Orientation == Orientations::Vertical)
        vector.y = value;
    else
        vector.x = value;
    return vector;
}

// Unsubscribing first keeps a repeated enable from doubling the handlers. The objects subscribed
// to are remembered apart from the cached lookups, so that each connection is later given back to
// the object that issued it.
void SlidingPanel::OnEnable() {
    Unsubscribe();
    if (Core::Grabbable* grabbable = GetGrabbable()) {
        m_ListenedGrabbable = grabbable;
        m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &SlidingPanel::OnRelease);
    }
    if (Sockets::SnappingForce* force = GetSnappingForce()) {
        m_ListenedForce = force;
        m_ForceConnection = force->OnForceAt.Subscribe(this, &SlidingPanel::OnForceAt);
    }
}

void SlidingPanel::OnDisable() {
    Unsubscribe();
}

// Either object may be gone by now, hence the tests. Clearing both references makes a second call
// do nothing.
void SlidingPanel::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_ListenedGrabbable.Get())
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    if (Sockets::SnappingForce* force = m_ListenedForce.Get())
        force->OnForceAt.Unsubscribe(m_ForceConnection);
    m_ListenedGrabbable.Reset();
    m_ListenedForce.Reset();
}

void SlidingPanel::UpdateSlider() {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    // Friction is the share of velocity lost per update: 0.1 keeps 0.9 of it. The clamp holds the
    // factor between 0 and 1, so friction cannot reverse the motion.
    moveable->SetVelocity(moveable->Velocity() * (1.0f - Engine::Math::Clamp01(m_Friction)));
    Core::Grabbable* grabbable = GetGrabbable();
    if (grabbable && grabbable->IsGrabbed()) {
        // The drag replaces the velocity rather than adding to it.
        Engine::Vector2 target = grabbable->TouchPosition() - grabbable->GrabOffset();
        // The pull grows with the distance: stiffness 0.5 with the target 4 ahead gives a velocity
        // of 2.
        Engine::Vector2 drag = m_DragStiffness * (target - moveable->Position());
        drag = Axis() * AxisOf(drag);
        moveable->SetVelocity(ClampedDragForce(drag));
    }
    // The stops are applied after the move, so an overrun is corrected within the same update.
    moveable->ApplyVelocity();
    ApplyStops();
}

// A free panel's drag passes whole, so it can overrun a stop and knock with its full speed. Once
// stopped, the part of the drag that would pass the stop is taken off. With stop B at 2, the panel
// resting there and a drag of 0.5, c is 2.5 and back is -0.5 (body neither turned nor scaled),
// which leaves 0. A drag away from the stop is untouched.
Engine::Vector2 SlidingPanel::ClampedDragForce(Engine::Vector2 force) {
    Core::Moveable* moveable = GetMoveable();
    if (!m_IsStopped || !moveable)
        return force;
    float c = AxisOf(moveable->LocalPosition() + moveable->InverseTransformVector(force));
    float back = std::max(0.0f, m_StopA - c) - std::max(0.0f, c - m_StopB);
    return WithAxis(force, AxisOf(force) + back);
}

// Uses the body without a test, because UpdateSlider has already returned if there is none.
void SlidingPanel::ApplyStops() {
    Core::Moveable* moveable = GetMoveable();
    Engine::Vector2 local = moveable->LocalPosition();
    float c = AxisOf(local);
    // Within the margin the flag keeps its value. With stop A at 0, a stopped panel that drifts to
    // 0.005 and back below 0 stays silent, while one that got to 0.02 can knock again. The stops
    // must lie more than twice the margin apart, or the flag never clears once set.
    if (m_StopA + STOP_MARGIN < c && c < m_StopB - STOP_MARGIN) {
        m_IsStopped = false;
        return;
    }
    bool hit = false;
    if (c < m_StopA) {
        c = m_StopA;
        // The flag is read before it is set; the other way round no arrival would count as a hit.
        hit = !m_IsStopped;
        m_IsStopped = true;
    }
    if (c > m_StopB) {
        c = m_StopB;
        hit = !m_IsStopped;
        m_IsStopped = true;
    }
    // Knock once per arrival, from the speed it arrived with, and rest there.
    if (hit) {
        // The sound comes before the velocity is zeroed, because PlayAudio takes its volume from
        // that velocity.
        PlayAudio(m_ImpactAudio.Get(), m_ImpactVolumeRange, QUIET_IMPACT);
        moveable->SetLocalVelocity({0.0f, 0.0f});
    }
    moveable->SetLocalPosition(WithAxis(local, c));
}

void SlidingPanel::ApplyForce(Engine::Vector2 force) {
    Core::Moveable* moveable = GetMoveable();
    if (moveable)
        SetVelocity(moveable->Velocity() + force / Mass());
}

// The crosswise part of the velocity is dropped, so a push across the slide does not move the
// panel.
void SlidingPanel::SetVelocity(Engine::Vector2 velocity) {
    if (Core::Moveable* moveable = GetMoveable())
        moveable->SetLocalVelocity(Axis() * AxisOf(velocity));
}

// Sends the panel towards the farther stop, or stop B on a tie. Friction is a factor because it
// also sets how fast the velocity dies away, so the glide scales with the distance. With friction
// 0.1, strength 0.5 and 8 to go, the velocity is 0.1 x 8 x 1.5 = 1.2; losing a tenth per update,
// the steps would add up to 10.8, enough to arrive. With zero friction a tap gives no velocity.
void SlidingPanel::ApplyTap() {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    Engine::Vector2 local = moveable->LocalPosition();
    Engine::Vector2 toA = StopA() - local;
    Engine::Vector2 toB = StopB() - local;
    Engine::Vector2 farther = glm::dot(toA, toA) > glm::dot(toB, toB) ? toA : toB;
    SetVelocity(m_Friction * farther * (m_TapStrength + 1.0f));
}

// The tap is applied before the sound, so the swipe's volume reflects the speed the tap gave. A
// minimum of -1 lies below the lowest volume, so the swipe is not filtered out even when the panel
// is at rest.
void SlidingPanel::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer& touch) {
    if (touch && touch->IsTap())
        ApplyTap();
    PlayAudio(m_SwipeAudio.Get(), m_SwipeVolumeRange, -1.0f);
}

// The point where the force acts is ignored, as the panel can slide but not turn.
void SlidingPanel::OnForceAt(Engine::Vector2 force, Engine::Vector2) {
    ApplyForce(force);
}

// Volume is the sliding speed as a fraction of range, capped at 1, and scales the player's own
// volume. With range 2, a speed of 0.3 gives 0.15 and passes the impact minimum of 0.1; a speed of
// 0.1 gives 0.05 and is silent.
void SlidingPanel::PlayAudio(Engine::Node* audio, float range, float minimum) {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    float speed = std::abs(AxisOf(moveable->Velocity()));
    // A zero range counts as volume 0 instead of dividing by it.
    float volume = range != 0.0f ? Engine::Math::Clamp01(speed / range) : 0.0f;
    if (volume <= minimum)
        return;
    if (KavoAudio::AudioPlayer* player = Audio::AudioUtil::PlayAudio(audio))
        player->SetVolume(player->Volume() * volume);
}

// The driver

void SlidingPanelDriver::Describe(Engine::Schema<SlidingPanelDriver>& schema) {
    schema.Field("m_SlidingPanel", &SlidingPanelDriver::m_SlidingPanel);
}

SlidingPanel* SlidingPanelDriver::Panel() {
    return Engine::CachedInChildren(m_SlidingPanel, GetNode());
}

void SlidingPanelDriver::OnEnable() {
    SpotManager::Join(*this);
}

// Friction, drag and stops all cease together once the driver leaves, since UpdateSlider is run
// from its update.
void SlidingPanelDriver::OnDisable() {
    SpotManager::Leave(*this);
}

void SlidingPanelDriver::UpdateDriver() {
    if (SlidingPanel* panel = Panel())
        panel->UpdateSlider();
}

}  // namespace KavoPlayset::Spots::Common
