/*
 * Fades a hint's material in after a spell without touches and out again once a touch arrives.
 * Touch callbacks stamp the last input time; OnUpdate blends the alpha towards the state's target,
 * then weighs that stamp against the clock or the state's start to choose between Hidden and
 * Showing. SetState fixes the start, target and length of a fade and counts each hiding. When a
 * limit on shows is used up and the fade is done, the node switches itself off.
 */
#include "pudlet/world/movement_hint_controller.h"

#include "foundation/touch/touch_dispatcher.h"
#include "platform/core/time.h"
#include "platform/math/math.h"
#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/node.h"

namespace Pudlet::World {

ENGINE_REGISTER(MovementHintController, "Pudlet.World.MovementHintController");

using HintState = MovementHintControllerState;

void MovementHintController::Describe(Engine::Schema<MovementHintController>& schema) {
    schema.Field("m_InitialTimeout", &MovementHintController::m_InitialTimeout);
    schema.Field("m_IdleTimeout", &MovementHintController::m_IdleTimeout);
    schema.Field("m_MaxShowCount", &MovementHintController::m_MaxShowCount);
    schema.Field("m_FadeInTime", &MovementHintController::m_FadeInTime);
    schema.Field("m_FadeOutTime", &MovementHintController::m_FadeOutTime);
    schema.Field("m_Material", &MovementHintController::m_Material);
}

void MovementHintController::Reset() {
    m_InitialTimeout = 1.0f;
    m_IdleTimeout = 10.0f;
    m_MaxShowCount = -1;
    m_FadeInTime = 0.75f;
    m_FadeOutTime = 0.375f;
}

void MovementHintController::ResignCurrent(MovementHintController* instance) {
    // A later controller may have taken over, and an older one must not clear it.
    if (s_Current == instance)
        s_Current.Reset();
}

float MovementHintController::StateTime() const {
    return Engine::Time::Now() - m_StateStartTime;
}

float MovementHintController::Alpha() const {
    return m_Material ? m_Material->GetColor().a : 0.0f;
}

void MovementHintController::SetAlpha(float alpha) {
    if (!m_Material)
        return;
    Engine::Color color = m_Material->GetColor();
    color.a = alpha;
    m_Material->SetColor(color);
}

bool MovementHintController::IsTimeToShow() const {
    if (m_MaxShowCount >= 0 && m_ShowCount >= m_MaxShowCount)
        return false;
    float idle = Engine::Time::Now() - m_LastInputTime;
    // The count is 0 after OnStart and grows with each hiding, so the initial timeout serves the
    // first show and the idle timeout the later ones; a negative count never shows.
    if (m_ShowCount == 0)
        return idle > m_InitialTimeout;
    return m_ShowCount > 0 && idle > m_IdleTimeout;
}

void MovementHintController::RecordTouch() {
    m_LastInputTime = Engine::Time::Now();
}

bool MovementHintController::OnTouchBegan(const std::shared_ptr<KavoTouch::Touch>&) {
    RecordTouch();
    return true;
}

void MovementHintController::OnTouchMoved(const std::shared_ptr<KavoTouch::Touch>&) {
    RecordTouch();
}

void MovementHintController::OnEnable() {
    MakeCurrent(this);
    if (auto* dispatcher = KavoTouch::TouchDispatcher::Instance())
        dispatcher->Add(this, TOUCH_PRIORITY, false);
    // Idle time runs from enabling, not from a stamp left before it.
    RecordTouch();
}

void MovementHintController::OnDisable() {
    if (auto* dispatcher = KavoTouch::TouchDispatcher::ExistingInstance())
        dispatcher->Remove(this);
    ResignCurrent(this);
}

void MovementHintController::OnStart() {
    if (m_Material) {
        std::shared_ptr<Engine::Material> original = m_Material;
        // A separate instance keeps the alpha changes out of the original material; renderers that
        // used the original are moved to it and others are left alone.
        m_Material = original->Instantiate();
        for (Engine::MeshRenderer* renderer : GetNode().GetComponentsInChildren<Engine::MeshRenderer>(true))
            if (renderer->SharedMaterial() == original)
                renderer->SetSharedMaterial(m_Material);
    }
    // Entering Hidden adds one and brings the count to 0. Alpha is cleared before that, so this
    // first fade has no length.
    m_ShowCount = -1;
    SetAlpha(0.0f);
    SetState(HintState::Hidden);
}

void MovementHintController::SetState(MovementHintControllerState state) {
    if (state == m_State)
        return;
    m_State = state;
    m_StateStartTime = Engine::Time::Now();
    m_StateStartAlpha = Alpha();
    if (state == HintState::Showing) {
        m_TargetAlpha = 1.0f;
        // A fade takes time for the remaining part alone: from alpha 0.4, showing needs 0.75 * 0.6
        // = 0.45 s and hiding 0.375 * 0.4 = 0.15 s.
        m_FadeTime = m_FadeInTime * (1.0f - m_StateStartAlpha);
    } else if (state == HintState::Hidden) {
        m_TargetAlpha = 0.0f;
        m_FadeTime = m_FadeOutTime * m_StateStartAlpha;
        m_ShowCount += 1;
    }
}

void MovementHintController::OnUpdate() {
    // A fade of no length is already over.
    float k = m_FadeTime > 0.0f ? Engine::Math::Clamp01(StateTime() / m_FadeTime) : 1.0f;
    SetAlpha(m_StateStartAlpha + (m_TargetAlpha - m_StateStartAlpha) * k);
    if (m_State == HintState::Showing) {
        if (IsTimeToHide())
            SetState(HintState::Hidden);
    } else if (m_State == HintState::Hidden) {
        if (m_MaxShowCount >= 0 && m_ShowCount >= m_MaxShowCount) {
            // At k = 1 the blend gives exactly 0, so equality is reached; with no material Alpha
            // is 0 as well.
            if (Alpha() == m_TargetAlpha)
                GetNode().SetActive(false);
        } else if (IsTimeToShow()) {
            SetState(HintState::Showing);
        }
    }
}

}  // namespace Pudlet::World
