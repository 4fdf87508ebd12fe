#pragma once

#include <cstdint>

namespace Pudlet::Swing {

/// How the seat moves, from the largest speed of the last second; a larger value is calmer.
enum class SwingMotion : int32_t { Unknown = 0, Fast = 1, Slow = 2, Stop = 3 };

}  // namespace Pudlet::Swing
