/*
 * Advances the pan by one frame, using helper components set in the scene or found on this node.
 * UpdatePan lets each helper that is present act in a fixed order, then ApplyPan turns the pan
 * body's velocity into a new parallax position. The pan body comes from the dragger, so without a
 * dragger nothing moves.
 */
#include "playset/rigs/panning/pan_controller.h"

#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/panning/pan_damper.h"
#include "playset/rigs/panning/pan_dragger.h"
#include "playset/rigs/panning/pan_limiter.h"
#include "playset/rigs/panning/pan_target_tracker.h"
#include "playset/rigs/parallax/parallax_projector.h"
#include "playset/rigs/parallax/parallax_transform.h"

namespace KavoPlayset::Panning {

ENGINE_REGISTER(PanController, "KavoPlayset.Panning.PanController");

void PanController::Describe(Engine::Schema<PanController>& schema) {
    schema.Field("m_Damper", &PanController::m_Damper);
    schema.Field("m_Dragger", &PanController::m_Dragger);
    schema.Field("m_Limiter", &PanController::m_Limiter);
    schema.Field("m_Tracker", &PanController::m_Tracker);
}

template <class T>
T* OnOwnNode(Engine::Ref<T>& cache, const Engine::Node& node) {
    // A component that is not there is looked up again on each call, so one added later is still
    // found.
    if (!cache)
        cache = node.GetComponent<T>();
    return cache.Get();
}

PanDamper* PanController::Damper() {
    return OnOwnNode(m_Damper, GetNode());
}

PanDragger* PanController::Dragger() {
    return OnOwnNode(m_Dragger, GetNode());
}

PanLimiter* PanController::Limiter() {
    return OnOwnNode(m_Limiter, GetNode());
}

PanTargetTracker* PanController::Tracker() {
    return OnOwnNode(m_Tracker, GetNode());
}

Core::Moveable* PanController::GetMoveable() {
    PanDragger* dragger = Dragger();
    return dragger ? dragger->GetMoveable() : nullptr;
}

Parallax::ParallaxTransform* PanController::GetParallaxTransform() {
    if (!m_ParallaxTransform)
        if (Core::Moveable* moveable = GetMoveable())
            m_ParallaxTransform = moveable->GetNode().GetComponent<Parallax::ParallaxTransform>();
    return m_ParallaxTransform.Get();
}

void PanController::UpdatePan() {
    Core::Moveable* moveable = GetMoveable();
    if (!moveable)
        return;
    if (PanTargetTracker* tracker = Tracker())
        tracker->ApplyTrackingForce();
    if (PanDamper* damper = Damper())
        damper->ApplyDamping(*moveable);
    // While the pan is held the drag replaces the velocity, so it must follow tracking and
    // damping; the limiter comes last to work on the final value.
    if (PanDragger* dragger = Dragger())
        dragger->ApplyDragForce();
    if (PanLimiter* limiter = Limiter())
        limiter->ApplyLimiter();
    ApplyPan();
}

void PanController::ApplyPan() {
    Core::Moveable* moveable = GetMoveable();
    Parallax::ParallaxTransform* node = GetParallaxTransform();
    Parallax::ParallaxProjector* projector = node ? node->Projector() : nullptr;
    if (!moveable || !projector)
        return;
    // The dragger scaled its velocity by the motion scale, and dividing undoes that: a velocity of
    // 1 at scale 0.5 moves the body by 2. Dragger() cannot be null here, because the moveable came
    // from it.
    Engine::Vector2 next = moveable->Position() + moveable->Velocity() / Dragger()->MotionScale();
    node->SetParallaxPosition(projector->InverseProjectPoint(next, node->ParallaxDepth()));
    node->ApplyParallaxPosition();
}

}  // namespace KavoPlayset::Panning
