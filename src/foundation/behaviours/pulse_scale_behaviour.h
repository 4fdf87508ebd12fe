#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// Breathes its node's scale along a sine, for as long as it is enabled.
class PulseScaleBehaviour final : public Engine::Component {
public:
    static void Describe(Engine::Schema<PulseScaleBehaviour>& schema);

    void Trigger();
    void Init();
    void ResetInitialScale() { m_IsInitialized = false; }
    const Engine::Vector3& InitialScale() const { return m_InitialScale; }

private:
    void Reset() override;
    void OnUpdate() override;

    int m_AmplitudeInPercent = 10;
    int m_PeriodInFrames = 60;
    Engine::Vector3 m_InitialScale{1.0f};
    bool m_IsInitialized = false;
    int m_FrameCount = 0;
};

}  // namespace KavoUtils
