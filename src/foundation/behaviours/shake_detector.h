#pragma once

#include "platform/math/types.h"
#include "platform/scene/component.h"
#include "platform/scene/event.h"
#include "platform/scene/schema.h"

namespace KavoUtils {

/// Raises an event at every physics step while the device's acceleration strays far from its slow average.
class ShakeDetector final : public Engine::Component {
public:
    static void Describe(Engine::Schema<ShakeDetector>& schema);

    Engine::Event<ShakeDetector&> ShakeDetected;

private:
    void OnStart() override;
    void OnFixedStep() override;

    float m_ShakeAllowance = 5.0f;  // squared acceleration, in g squared
    float m_LowPassFilterFactor = 0;
    Engine::Vector3 m_LowPassValue{0.0f};
};

}  // namespace KavoUtils
