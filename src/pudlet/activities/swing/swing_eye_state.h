/*
 * Gives the stages an eye cycles through, with Unknown until its first routine runs.
 */
#pragma once

#include <cstdint>

namespace Pudlet::Swing {

enum class SwingEyeState : int32_t { Unknown = 0, Hidden = 1, Appearing = 2, Visible = 3, Disappearing = 4 };

}  // namespace Pudlet::Swing
