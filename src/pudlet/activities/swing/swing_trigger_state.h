#pragma once

#include <cstdint>

namespace Pudlet::Swing {

/// A scenery trigger: ready to react, playing a reaction, or waiting for the seat to leave.
enum class SwingTriggerState : int32_t { Ready = 0, Animating = 1, Waiting = 2 };

}  // namespace Pudlet::Swing
