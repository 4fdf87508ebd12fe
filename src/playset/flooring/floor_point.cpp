/*
 * Judges, to four decimals, whether a fraction along a line lies between its ends.
 */
#include "playset/flooring/floor_point.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace KavoPlayset::Flooring {

namespace {

constexpr double FOUR_DECIMALS = 10000.0;

bool Approximately(float a, float b) {
    // The tiny second term keeps the tolerance above zero, so that two zeros still match under the
    // strict comparison.
    float tolerance =
        std::max(0.000001f * std::max(std::fabs(a), std::fabs(b)), 8.0f * std::numeric_limits<float>::denorm_min());
    return std::fabs(b - a) < tolerance;
}

}  // namespace

float RoundToFourDecimals(float value) {
    // nearbyint rounds ties to even in the default rounding mode.
    return static_cast<float>(std::nearbyint(static_cast<double>(value) * FOUR_DECIMALS) / FOUR_DECIMALS);
}

// For example 1.00004 rounds to 1 and passes, while 1.0002 stays outside and fails.
bool IsValidScalar(float t) {
    float rounded = RoundToFourDecimals(t);
    if (rounded == std::clamp(rounded, 0.0f, 1.0f))
        return true;
    return Approximately(rounded, 0.0f) || Approximately(rounded, 1.0f);
}

}  // namespace KavoPlayset::Flooring
