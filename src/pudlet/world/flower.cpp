/*
 * Runs a small state machine that scales a visuals node between nearly closed and full size.
 * Toggle, Activate and Deactivate choose a state, SetState records when and at what scale it
 * began, and OnStateDidChange sets the goal. OnUpdate then advances the running animation and
 * moves on to Active or Inactive once it reports its end.
 */
#include "pudlet/world/flower.h"

#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(Flower, "Pudlet.World.Flower");

using FlowerState = Flower::FlowerState;

constexpr float CLOSED_SCALE = 0.01f;
constexpr float CLOSE_SECONDS = 0.15f;
constexpr float SPRING_STIFFNESS = 4.5f;  // per frame
constexpr float SPRING_DAMPING = 8.5f;    // per second
constexpr float SETTLED_ERROR = 0.01f;    // squared
constexpr float SETTLED_SPEED = 0.1f;     // squared

void Flower::Describe(Engine::Schema<Flower>& schema) {
    schema.Field("m_Visuals", &Flower::m_Visuals);
    schema.Operation("Toggle", &Flower::Toggle);
    schema.Operation("Activate", &Flower::Activate);
    schema.Operation("Deactivate", &Flower::Deactivate);
}

float Flower::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

Engine::Vector3 Flower::Scale() const {
    return m_Visuals ? m_Visuals->LocalScale() : Engine::Vector3(1.0f);
}

void Flower::SetScale(const Engine::Vector3& scale) {
    if (m_Visuals)
        m_Visuals->SetLocalScale(scale);
}

void Flower::SetState(FlowerState state) {
    if (state == m_State)
        return;
    FlowerState old = m_State;
    m_State = state;
    m_StateStartTime = Engine::Time::Now();
    // Taken before OnStateDidChange, which may change the scale, so a flower closed in mid-bounce
    // shrinks from the size it has now.
    m_StateStartScale = Scale();
    OnStateDidChange(old, state);
}

void Flower::OnStateDidChange(FlowerState, FlowerState newState) {
    switch (newState) {
        case FlowerState::Inactive:
            if (m_Visuals)
                m_Visuals->SetActive(false);
            break;
        case FlowerState::Deactivating:
            m_TargetScale = Engine::Vector3(CLOSED_SCALE);
            break;
        case FlowerState::Activating:
            // Opening starts from the closed size and at rest, even when it interrupts a closing.
            SetScale(Engine::Vector3(CLOSED_SCALE));
            m_ScaleVelocity = Engine::Vector3(0.0f);
            m_TargetScale = Engine::Vector3(1.0f);
            if (m_Visuals)
                m_Visuals->SetActive(true);
            break;
        default:
            break;
    }
}

void Flower::Toggle() {
    // Unknown counts as open here, so a first Toggle closes, whereas a first Activate opens.
    if (m_State == FlowerState::Unknown || m_State == FlowerState::Active || m_State == FlowerState::Activating)
        SetState(FlowerState::Deactivating);
    else
        SetState(FlowerState::Activating);
}

void Flower::Activate() {
    if (m_State == FlowerState::Unknown || m_State == FlowerState::Deactivating || m_State == FlowerState::Inactive)
        SetState(FlowerState::Activating);
}

void Flower::Deactivate() {
    if (m_State == FlowerState::Unknown || m_State == FlowerState::Activating || m_State == FlowerState::Active)
        SetState(FlowerState::Deactivating);
}

void Flower::OnStart() {
    // A flower given a state before its start keeps it; otherwise it shrinks away and is hidden.
    if (m_State == FlowerState::Unknown)
        SetState(FlowerState::Deactivating);
}

void Flower::OnUpdate() {
    if (m_State == FlowerState::Deactivating && UpdateScaleDown())
        SetState(FlowerState::Inactive);
    else if (m_State == FlowerState::Activating && UpdateBounceScale())
        SetState(FlowerState::Active);
}

bool Flower::UpdateScaleDown() {
    float u = Engine::Math::Clamp01(StateTime() / CLOSE_SECONDS);
    // Closing from scale 1, halfway through at 0.075 s, this gives 1 + (0.01 - 1) * 0.5 = 0.505.
    SetScale(m_StateStartScale + (m_TargetScale - m_StateStartScale) * u);
    return u >= 1.0f;
}

bool Flower::UpdateBounceScale() {
    float dt = Engine::Time::DeltaTime();
    Engine::Vector3 error = m_TargetScale - Scale();
    // The velocity is updated before the scale. With dt 1/60 and scale 0.01, the error 0.99 adds
    // 4.455, damping leaves about 3.82, and the scale rises to about 0.074.
    m_ScaleVelocity += error * SPRING_STIFFNESS;
    m_ScaleVelocity *= 1.0f - SPRING_DAMPING * dt;
    SetScale(Scale() + m_ScaleVelocity * dt);
    return glm::dot(error, error) < SETTLED_ERROR && glm::dot(m_ScaleVelocity, m_ScaleVelocity) < SETTLED_SPEED;
}

}  // namespace Pudlet::World
