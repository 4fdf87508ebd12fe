/*
 * Follows the finger with a target position and steers the pan body towards it through velocity
 * alone. OnGrab sets the target and the touch baseline, ApplyDragForce moves both on by the
 * finger's travel each frame, and OnRelease has the tracker recalculate its anchors. The grab and
 * release events come from the grabber's grabbable; PanController turns the velocity into
 * movement.
 */
#include "playset/rigs/panning/pan_dragger.h"

#include "platform/math/math.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/pan_bounds.h"
#include "playset/rigs/panning/pan_grabber.h"
#include "playset/rigs/panning/pan_target_tracker.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanDragger, "KavoPlayset.Panning.PanDragger");

void PanDragger::Describe(Engine::Schema<PanDragger>& schema) {
    schema.Field("m_Bounds", &PanDragger::m_Bounds);
    schema.Field("m_Grabber", &PanDragger::m_Grabber);
    schema.Field("m_Moveable", &PanDragger::m_Moveable);
    schema.Field("m_TargetTracker", &PanDragger::m_TargetTracker);
    schema.Field("m_MotionScale", &PanDragger::m_MotionScale);
    schema.Field("m_Stiffness", &PanDragger::m_Stiffness);
}

PanBounds* PanDragger::Bounds() {
    if (!m_Bounds)
        m_Bounds = GetNode().GetComponent<PanBounds>();
    return m_Bounds.Get();
}

PanGrabber* PanDragger::Grabber() {
    if (!m_Grabber)
        m_Grabber = GetNode().GetComponent<PanGrabber>();
    return m_Grabber.Get();
}

Core::Moveable* PanDragger::GetMoveable() const {
    if (!m_Moveable)
        m_Moveable = GetNode().GetComponentInChildren<Core::Moveable>();
    return m_Moveable.Get();
}

void PanDragger::SetTargetTracker(PanTargetTracker* tracker) {
    m_TargetTracker = tracker;
}

bool PanDragger::IsGrabbed() {
    PanGrabber* grabber = Grabber();
    return grabber && grabber->IsGrabbed();
}

void PanDragger::OnEnable() {
    // Enabling twice would otherwise leave the first pair of connections live but forgotten.
    Unsubscribe();
    PanGrabber* grabber = Grabber();
    Core::Grabbable* grabbable = grabber ? grabber->GetGrabbable() : nullptr;
    if (!grabbable)
        return;
    m_Listened = grabbable;
    m_GrabConnection = grabbable->OnGrab.Subscribe(this, &PanDragger::OnGrab);
    m_ReleaseConnection = grabbable->OnRelease.Subscribe(this, &PanDragger::OnRelease);
}

void PanDragger::OnDisable() {
    Unsubscribe();
}

void PanDragger::Unsubscribe() {
    if (Core::Grabbable* grabbable = m_Listened.Get()) {
        grabbable->OnGrab.Unsubscribe(m_GrabConnection);
        grabbable->OnRelease.Unsubscribe(m_ReleaseConnection);
    }
    m_Listened.Reset();
}

void PanDragger::OnGrab(Core::Grabbable& grabbable, const Core::Grabbable::TouchPointer&) {
    Core::Moveable* moveable = GetMoveable();
    PanBounds* bounds = Bounds();
    if (!moveable || !bounds)
        return;
    // A grab stops a coasting pan at once.
    m_TargetPosition = moveable->Position() - bounds->GetOverbleed(moveable->Position());
    moveable->SetVelocity({0.0f, 0.0f});
    // Baseline for the first drag step; a position left from the last drag would make the target
    // jump by the gap between the two touches.
    m_TouchPosition = grabbable.TouchPosition();
}

void PanDragger::OnRelease(Core::Grabbable&, const Core::Grabbable::TouchPointer&) {
    if (PanTargetTracker* tracker = m_TargetTracker.Get())
        tracker->RecalculateAnchors();
}

void PanDragger::ApplyDragForce() {
    PanGrabber* grabber = Grabber();
    Core::Moveable* moveable = GetMoveable();
    PanBounds* bounds = Bounds();
    if (!IsGrabbed() || !moveable || !bounds)
        return;
    // IsGrabbed has already shown that the grabber and its grabbable exist.
    Engine::Vector2 touch = grabber->GetGrabbable()->TouchPosition();
    m_TargetPosition += touch - m_TouchPosition;
    // Overshoot is dropped from the target, not stored, so the pan answers at once when the finger
    // turns back. With a right limit of 10 and a bleed limit of 2, a target of 13 becomes 12.
    m_TargetPosition -= bounds->GetOverbleed(m_TargetPosition);
    float allowance = grabber->DragOverAllowance();
    // Weak while the finger has moved little, full once it has moved the allowance.
    float response =
        allowance == 0.0f ? m_Stiffness : Engine::Math::Clamp01(grabber->DistanceDragged() / allowance) * m_Stiffness;
    // Allowance 0.5, travel 0.25 and stiffness 0.4 give a response of 0.2; at motion scale 0.5 a
    // gap of 10 then gives velocity 1. The y speed is set to zero, so the drag pulls sideways
    // only.
    moveable->SetVelocity({m_MotionScale * response * (m_TargetPosition.x - moveable->Position().x), 0.0f});
    m_TouchPosition = touch;
}

}  // namespace KavoPlayset::Panning
