#pragma once

namespace Pudlet::Play {

/// Where a rope's lower end is: pulled up and empty, or lowered with a toy.
enum class RopeEndState { Unknown = 0, Up = 1, Down = 2 };

}  // namespace Pudlet::Play
