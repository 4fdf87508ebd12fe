#pragma once

namespace Pudlet::Play {

/// Whether the cannon fires: off until it is first put down, then on for good.
enum class CannonState { Unknown = 0, Off = 1, On = 2 };

}  // namespace Pudlet::Play
