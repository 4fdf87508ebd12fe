#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// Squashes its node and lets the scale spring back to rest over a fixed number of frames, then switches
/// itself off. The spring counts frames, not seconds.
class BounceScaleBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<BounceScaleBehaviour>& schema);

    /// Squashes at once and starts the spring; the velocity it already has is kept.
    void Trigger();
    /// Records the rest scale, once.
    void Init();
    /// Makes the next Init record the rest scale again.
    void ResetInitialScale() { m_IsInitialized = false; }

    const Engine::Vector3& InitialScale() const { return m_InitialScale; }
    float AmplitudeInPercent() const { return m_AmplitudeInPercent; }
    void SetAmplitudeInPercent(float percent) { m_AmplitudeInPercent = percent; }
    int DurationInFrames() const { return m_DurationInFrames; }
    void SetDurationInFrames(int frames) { m_DurationInFrames = frames; }

private:
    void Reset() override;
    void OnUpdate() override;

    float m_AmplitudeInPercent = 30.0f;
    int m_DurationInFrames = 60;
    float m_Damping = 0.15f;   // share of the velocity lost per frame
    float m_Strength = 0.15f;  // share of the distance to rest gained as velocity per frame
    Engine::Vector3 m_InitialScale{1.0f};
    int m_FrameCount = 0;
    bool m_IsInitialized = false;
    Engine::Vector3 m_ScaleVelocity{0.0f};  // scale units per frame
};

}  // namespace KavoUtils
