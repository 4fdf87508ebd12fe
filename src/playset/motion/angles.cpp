/*
 * Wraps a turn by whole turns: 1.5 pi becomes -0.5 pi.
 */
#include "playset/motion/angles.h"

#include "foundation/math/math_util.h"

namespace KavoPlayset::Core {

float WrappedAngularVelocity(float radians) {
    return KavoUtils::MathUtil::WrappedPeriodic(radians, FULL_TURN_RADIANS);
}

}  // namespace KavoPlayset::Core
