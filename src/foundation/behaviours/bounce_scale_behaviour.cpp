/*
 * Trigger squashes the node below its rest scale and enables updates, and OnUpdate then pulls the
 * scale back as a damped spring until the frame count runs out. Both call Init first, so the rest
 * scale is recorded before either moves the node. The velocity and the count live in the object
 * between frames.
 */
#include "foundation/behaviours/bounce_scale_behaviour.h"

#include "platform/scene/node.h"

namespace KavoUtils {

ENGINE_REGISTER(BounceScaleBehaviour, "KavoUtils.BounceScaleBehaviour");

constexpr float PERCENT = 100.0f;

void BounceScaleBehaviour::Describe(Engine::Schema<BounceScaleBehaviour>& schema) {
    schema.Field("AmplitudeInPercent", &BounceScaleBehaviour::m_AmplitudeInPercent);
    schema.Field("DurationInFrames", &BounceScaleBehaviour::m_DurationInFrames);
    schema.Field("Damping", &BounceScaleBehaviour::m_Damping);
    schema.Field("Strength", &BounceScaleBehaviour::m_Strength);
    schema.Field("InitialScale", &BounceScaleBehaviour::m_InitialScale);
    schema.Field("FrameCount", &BounceScaleBehaviour::m_FrameCount);
    schema.Field("IsInitialized", &BounceScaleBehaviour::m_IsInitialized);
    schema.Field("ScaleVelocity", &BounceScaleBehaviour::m_ScaleVelocity);
}

void BounceScaleBehaviour::Reset() {
    m_AmplitudeInPercent = 30.0f;
    m_DurationInFrames = 60;
    m_Damping = 0.15f;
    m_Strength = 0.15f;
}

void BounceScaleBehaviour::Init() {
    if (m_IsInitialized)
        return;
    m_InitialScale = GetNode().LocalScale();
    m_IsInitialized = true;
}

void BounceScaleBehaviour::Trigger() {
    // Must come before the squash, or the squashed scale would be recorded as rest.
    Init();
    m_FrameCount = 0;
    GetNode().SetLocalScale(m_InitialScale * (1.0f - m_AmplitudeInPercent / PERCENT));
    SetEnabled(true);
}

void BounceScaleBehaviour::OnUpdate() {
    Init();
    Engine::Node& node = GetNode();
    // With rest 1, a 30 percent squash and no velocity, the first frame gains 0.15 * 0.3 = 0.045
    // and reaches 0.745; the second gains 0.0765 and reaches 0.8215.
    m_ScaleVelocity = m_ScaleVelocity * (1.0f - m_Damping) + m_Strength * (m_InitialScale - node.LocalScale());
    node.SetLocalScale(node.LocalScale() + m_ScaleVelocity);
    if (++m_FrameCount == m_DurationInFrames) {
        // The spring need not have settled by now, so the last frame snaps to rest.
        node.SetLocalScale(m_InitialScale);
        SetEnabled(false);
    }
}

}  // namespace KavoUtils
