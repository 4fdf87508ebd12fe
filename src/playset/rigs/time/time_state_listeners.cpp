/*
 * Eases volume, tint, opacity and position toward the values chosen for the time of day. Each
 * animator supplies two halves to TimeStateAnimator: RecordTarget stores where to head, and
 * AnimateAsync takes one step per frame until it has settled. A running animation compares the
 * stored target with the one it is heading for, so a change made midway redirects it instead of
 * starting a second one. Every way out must call AnimationEnded, which re-attaches the starter;
 * otherwise later changes would start nothing until the component is enabled again.
 */
#include "playset/rigs/time/time_state_listeners.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"
#include "playset/motion/moveable.h"
#include "playset/rigs/audio/audio_proximity_point.h"
#include "playset/rigs/effects/material_colorer.h"

namespace KavoPlayset::Time {

constexpr float SETTLED = 0.0001f;           // a spring's step or speed below which it has arrived
// Compared with squared lengths, which saves a square root; it corresponds to a distance of about
// 0.003.
constexpr float SETTLED_SQUARED = 0.00001f;  // the same for a body's squared distance and speed

ENGINE_REGISTER(TimeStateVolumeTarget, "KavoPlayset.Time.TimeStateVolumeTarget");
ENGINE_REGISTER(TimeStateMoveTarget, "KavoPlayset.Time.TimeStateMoveTarget");
ENGINE_REGISTER(TimeStateAudioController, "KavoPlayset.Time.TimeStateAudioController");
ENGINE_REGISTER(TimeStateColorer, "KavoPlayset.Time.TimeStateColorer");
ENGINE_REGISTER(TimeStateFader, "KavoPlayset.Time.TimeStateFader");
ENGINE_REGISTER(TimeStateMover, "KavoPlayset.Time.TimeStateMover");

void TimeStateVolumeTarget::Describe(Engine::Schema<TimeStateVolumeTarget>& schema) {
    schema.Field("TimeState", &TimeStateVolumeTarget::State);
    schema.Field("VolumeTarget", &TimeStateVolumeTarget::VolumeTarget);
}

void TimeStateMoveTarget::Describe(Engine::Schema<TimeStateMoveTarget>& schema) {
    schema.Field("TimeState", &TimeStateMoveTarget::State);
    schema.Field("TargetTransform", &TimeStateMoveTarget::TargetTransform);
}

void TimeStateAudioController::Describe(Engine::Schema<TimeStateAudioController>& schema) {
    schema.Base<TimeStateAnimator>();
    schema.Field("FadeResponse", &TimeStateAudioController::FadeResponse);
    schema.Field("m_AudioProximityPoint", &TimeStateAudioController::m_AudioProximityPoint);
    schema.Field("VolumeTargets", &TimeStateAudioController::VolumeTargets);
}

bool TimeStateAudioController::RecordTarget(TimeState timeState) {
    // With several entries for the same state the last one wins. With none, the earlier target
    // volume stays.
    for (const TimeStateVolumeTarget& target : VolumeTargets)
        if (target.State == timeState)
            m_TargetVolume = target.VolumeTarget;
    return true;
}

Engine::Routine TimeStateAudioController::AnimateAsync() {
    Audio::IAudioProximityPoint* point = m_AudioProximityPoint.Get();
    // Without a point the delta is zero and the loop is skipped, so the routine ends at once.
    float delta = point ? m_TargetVolume - point->Volume() : 0.0f;
    float target = m_TargetVolume;
    // A change told after the last step moves the target: the fade heads for it rather than ending.
    while (point && (std::abs(delta) > SETTLED || target != m_TargetVolume)) {
        if (target != m_TargetVolume) {
            target = m_TargetVolume;
            delta = target - point->Volume();
        }
        // Each frame covers a fixed share of the remaining distance, so the fade slows as it nears
        // the target. With FadeResponse 0.5, going from 0 to 1 passes through 0.5, 0.75 and 0.875.
        point->SetVolume(point->Volume() + delta * FadeResponse);
        delta = target - point->Volume();
        co_await Engine::NextFrame();
        // Fetched again after the wait, since the point may have been destroyed in the meantime.
        point = m_AudioProximityPoint.Get();
    }
    // The fade stops just short of its target, so silence is set exactly. Other volumes keep the
    // tiny remainder.
    if (point && m_TargetVolume == 0.0f)
        point->SetVolume(0.0f);
    AnimationEnded();
}

void TimeStateColorer::Describe(Engine::Schema<TimeStateColorer>& schema) {
    schema.Base<TimeStateAnimator>();
    schema.Field("MaterialColorer", &TimeStateColorer::MaterialColorer);
    schema.Field("TintTime", &TimeStateColorer::TintTime);
    schema.Field("TintColor", &TimeStateColorer::TintColor);
    schema.Field("Response", &TimeStateColorer::Response);
    schema.Field("Damping", &TimeStateColorer::Damping);
}

bool TimeStateColorer::RecordTarget(TimeState timeState) {
    m_TimeState = timeState;
    return true;
}

void TimeStateColorer::ApplyColor() {
    // Progress 0 gives white and 1 gives TintColor. The spring can swing past either end, so the
    // value is clamped for the colour only, while m_Progress keeps the overshoot.
    if (Effects::Color::MaterialColorer* colorer = MaterialColorer.Get())
        colorer->SetColor(glm::mix(Engine::Color(1.0f), TintColor, Engine::Math::Clamp01(m_Progress)));
}

Engine::Routine TimeStateColorer::AnimateAsync() {
    float delta = 0.0f;
    float velocity = 0.0f;
    // Delta and velocity start at zero and would read as settled, so this flag forces the first
    // step.
    bool first = true;
    float target = Target();
    // A change told after the last step moves the target: the spring turns toward it rather than snapping.
    while (first || target != Target() || (std::abs(delta) > SETTLED && std::abs(velocity) > SETTLED)) {
        first = false;
        target = Target();
        delta = target - m_Progress;
        // Response and Damping act per frame. With Response 0.1 and Damping 0.5, going from 0 to
        // 1, the first step moves progress by 0.1 and leaves a velocity of 0.05; the second adds
        // 0.09 to that and brings progress to 0.24.
        velocity += delta * Response;
        m_Progress += velocity;
        velocity *= Damping;
        ApplyColor();
        co_await Engine::NextFrame();
    }
    // Lands exactly on the target, removing whatever distance was left when the loop ended.
    m_Progress = Target();
    ApplyColor();
    AnimationEnded();
}

void TimeStateFader::Describe(Engine::Schema<TimeStateFader>& schema) {
    schema.Base<TimeStateAnimator>();
    schema.Field("OpaqueTime", &TimeStateFader::OpaqueTime);
    schema.Field("Renderer", &TimeStateFader::Renderer);
    schema.Field("Response", &TimeStateFader::Response);
    schema.Field("Damping", &TimeStateFader::Damping);
}

bool TimeStateFader::RecordTarget(TimeState timeState) {
    // Being told the same state again starts no animation.
    if (timeState == m_TimeState)
        return false;
    m_TimeState = timeState;
    return true;
}

Engine::Routine TimeStateFader::AnimateAsync() {
    Engine::MeshRenderer* renderer = Renderer.Get();
    // The shared pointer keeps the material alive across the waits, even if the renderer goes
    // away. The fade writes to the shared material, so whatever else uses it fades too.
    std::shared_ptr<Engine::Material> material = renderer ? renderer->SharedMaterial() : nullptr;
    if (!material) {
        // Even with nothing to fade, the starter has to be attached again for the next change.
        AnimationEnded();
        co_return;
    }
    Engine::Color color = material->GetColor();
    float delta = 0.0f;
    float velocity = 0.0f;
    bool first = true;
    float target = Target();
    while (first || target != Target() || (std::abs(delta) > SETTLED && std::abs(velocity) > SETTLED)) {
        first = false;
        target = Target();
        delta = target - color.a;
        velocity += delta * Response;
        color.a += velocity;
        velocity *= Damping;
        material->SetColor(color);
        co_await Engine::NextFrame();
    }
    // Reads the colour again so that only the alpha is replaced at the end.
    Engine::Color landed = material->GetColor();
    landed.a = Target();
    material->SetColor(landed);
    AnimationEnded();
}

void TimeStateMover::Describe(Engine::Schema<TimeStateMover>& schema) {
    schema.Base<TimeStateAnimator>();
    schema.Field("Moveable", &TimeStateMover::Moveable);
    schema.Field("Targets", &TimeStateMover::Targets);
    schema.Field("Response", &TimeStateMover::Response);
    schema.Field("Damping", &TimeStateMover::Damping);
}

// The matching entry is copied, the last one winning. A state without an entry leaves the earlier
// target in place.
bool TimeStateMover::RecordTarget(TimeState timeState) {
    for (const TimeStateMoveTarget& target : Targets)
        if (target.State == timeState)
            m_MoveTarget = target;
    return true;
}

Engine::Node* TimeStateMover::TargetNode() const {
    return m_MoveTarget ? m_MoveTarget->TargetTransform.Get() : nullptr;
}

Engine::Routine TimeStateMover::AnimateAsync() {
    // A mover that has never had a target, or whose target is gone, stays where it is.
    Engine::Vector2 delta{0.0f};
    Engine::Vector2 velocity{0.0f};
    bool first = true;
    Engine::Node* heading = TargetNode();
    // The target node and the moveable are tested anew after every wait, so losing either ends the
    // motion. The body must be both near and slow to settle; passing over the target at speed does
    // not stop it.
    while (TargetNode() && Moveable &&
           (first || heading != TargetNode() || glm::dot(delta, delta) > SETTLED_SQUARED ||
            glm::dot(velocity, velocity) > SETTLED_SQUARED)) {
        first = false;
        heading = TargetNode();
        // The position is read every frame, so a target that moves is followed while the animation
        // runs.
        Engine::Vector3 target = heading->Position();
        delta = Engine::Vector2(target.x, target.y) - Moveable->Position();
        velocity += delta * Response;
        Moveable->SetPosition(Moveable->Position() + velocity);
        velocity *= Damping;
        co_await Engine::NextFrame();
    }
    // The target may have vanished during the last wait, so it is checked once more before the
    // body is placed exactly on it.
    if (Engine::Node* node = TargetNode(); node && Moveable)
        Moveable->SetPosition({node->Position().x, node->Position().y});
    AnimationEnded();
}

}  // namespace KavoPlayset::Time
