/*
 * Derives a touch's travel, age and speed from the positions fed to it. In each frame
 * UpdatePosition must come before UpdateVelocity, which divides the step between the last two
 * stored positions by the frame's length.
 */
#include "foundation/touch/touch.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/device/device.h"

namespace KavoTouch {

constexpr float MIN_DPI = 72.0f;
constexpr float TAP_MAX_INCHES = 0.25f;
constexpr float TAP_MAX_SECONDS = 0.333f;

float Touch::DistanceMovedInInches() const {
    float dpi = Engine::Device::Dpi();
    if (dpi == 0.0f) {
        Engine::Log::Error("Invalid dpi: {0}", dpi);
        return -1.0f;
    }
    // The floor limits the result on low densities: 36 pixels at a reported 48 dpi count as 36 /
    // 72 = 0.5 inches, not 0.75.
    return m_DistanceMovedInPixels / std::max(dpi, MIN_DPI);
}

float Touch::Duration() const {
    return std::max(Engine::Time::Now() - m_Timestamp, 0.0f);
}

bool Touch::IsTap() const {
    return DistanceMovedInInches() < TAP_MAX_INCHES && Duration() < TAP_MAX_SECONDS;
}

void Touch::UpdatePosition(Engine::Vector2 position) {
    position.x = std::clamp(position.x, 0.0f, static_cast<float>(Engine::Device::ScreenSize().x));
    position.y = std::clamp(position.y, 0.0f, static_cast<float>(Engine::Device::ScreenSize().y));
    if (!m_IsInitialized) {
        m_InitialPosition = m_PreviousPosition = m_Position = position;
        m_DistanceMovedInPixels = 0;
        m_IsInitialized = true;
        return;
    }
    m_PreviousPosition = m_Position;
    m_Position = position;
    // Never shrinks: a finger that goes 100 pixels out and returns to 20 keeps 100, so coming back
    // does not make it a tap.
    m_DistanceMovedInPixels = std::max(m_DistanceMovedInPixels, glm::distance(m_Position, m_InitialPosition));
}

void Touch::UpdateVelocity(float deltaTime) {
    m_Velocity = deltaTime > 0.0f ? (m_Position - m_PreviousPosition) / deltaTime : Engine::Vector2(0.0f);
}

}  // namespace KavoTouch
