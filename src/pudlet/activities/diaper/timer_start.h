#pragma once

#include <limits>

namespace Pudlet::Diaper {

/// Where the activity's frame-by-frame timers start: the smallest positive float, so that a timer that has
/// not yet advanced is still above zero.
constexpr float TIMER_START = std::numeric_limits<float>::denorm_min();

}  // namespace Pudlet::Diaper
