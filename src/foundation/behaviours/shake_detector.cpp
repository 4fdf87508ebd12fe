/*
 * Follows the acceleration with a slow running average at each fixed step and raises the event
 * when the reading is far enough from it.
 */
#include "foundation/behaviours/shake_detector.h"

#include "platform/input/input.h"
#include "platform/math/math.h"

namespace KavoUtils {

ENGINE_REGISTER(ShakeDetector, "KavoUtils.ShakeDetector");

constexpr float LOW_PASS_FACTOR = 1.0f / 60.0f;  // share of the difference taken in per step

void ShakeDetector::Describe(Engine::Schema<ShakeDetector>&) {}

void ShakeDetector::OnStart() {
    m_LowPassFilterFactor = LOW_PASS_FACTOR;
    // Starts at the current reading, so that steady gravity is not taken for a shake.
    m_LowPassValue = Engine::Input::Acceleration();
}

void ShakeDetector::OnFixedStep() {
    Engine::Vector3 acceleration = Engine::Input::Acceleration();
    m_LowPassValue += (acceleration - m_LowPassValue) * Engine::Math::Clamp01(m_LowPassFilterFactor);
    Engine::Vector3 difference = acceleration - m_LowPassValue;
    // Squares are compared, so no root is needed: an allowance of 5 means a length of about 2.24.
    if (glm::dot(difference, difference) >= m_ShakeAllowance)
        ShakeDetected(*this);
}

}  // namespace KavoUtils
