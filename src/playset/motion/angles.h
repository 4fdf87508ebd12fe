#pragma once

namespace KavoPlayset::Core {

/// The conversion factors of the playset bodies, as single-precision constants.
constexpr float DEGREES_TO_RADIANS = 0.017453292f;
constexpr float RADIANS_TO_DEGREES = 57.29578f;
constexpr float FULL_TURN_RADIANS = 6.2831855f;

/// Radians per frame wrapped into (-pi, pi].
float WrappedAngularVelocity(float radians);

}  // namespace KavoPlayset::Core
