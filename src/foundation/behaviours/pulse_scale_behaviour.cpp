/*
 * Multiplies the node's rest scale by a sine that advances one step per update. Init records the
 * rest scale before the first write to the node, and later scales are computed from it, so errors
 * don't build up from frame to frame. Trigger restarts the wave at its midpoint.
 */
#include "foundation/behaviours/pulse_scale_behaviour.h"

#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(PulseScaleBehaviour, "KavoUtils.PulseScaleBehaviour");

constexpr float PERCENT = 100.0f;

void PulseScaleBehaviour::Describe(Engine::Schema<PulseScaleBehaviour>& schema) {
    schema.Field("AmplitudeInPercent", &PulseScaleBehaviour::m_AmplitudeInPercent);
    schema.Field("PeriodInFrames", &PulseScaleBehaviour::m_PeriodInFrames);
    schema.Field("InitialScale", &PulseScaleBehaviour::m_InitialScale);
    schema.Field("IsInitialized", &PulseScaleBehaviour::m_IsInitialized);
    schema.Field("FrameCount", &PulseScaleBehaviour::m_FrameCount);
}

void PulseScaleBehaviour::Reset() {
    m_AmplitudeInPercent = 10;
    m_PeriodInFrames = 60;
}

void PulseScaleBehaviour::Init() {
    if (m_IsInitialized)
        return;
    m_InitialScale = GetNode().LocalScale();
    m_IsInitialized = true;
}

void PulseScaleBehaviour::Trigger() {
    Init();
    m_FrameCount = 0;
    GetNode().SetLocalScale(m_InitialScale);
    SetEnabled(true);
}

void PulseScaleBehaviour::OnUpdate() {
    Init();
    // No period, no pulse: the rest scale holds rather than dividing by zero.
    if (m_PeriodInFrames <= 0) {
        GetNode().SetLocalScale(m_InitialScale);
        return;
    }
    // Wraps to 0 at a full period, where the sine is back at 0 too, so the pulse runs on without a
    // jump.
    m_FrameCount = (m_FrameCount + 1) % m_PeriodInFrames;
    float phase = 2.0f * Engine::Math::PI * static_cast<float>(m_FrameCount) / static_cast<float>(m_PeriodInFrames);
    float amplitude = static_cast<float>(m_AmplitudeInPercent) / PERCENT;
    // With a period of 60 and 10 percent, frame 15 gives 1.1 times the rest scale, frame 30 the
    // rest scale and frame 45 0.9 times.
    GetNode().SetLocalScale(m_InitialScale * (1.0f + std::sin(phase) * amplitude));
}

}  // namespace KavoUtils
