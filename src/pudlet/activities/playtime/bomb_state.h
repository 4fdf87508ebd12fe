#pragma once

namespace Pudlet::Play {

/// Whether the bomb counts down: off while it hangs or is held, on once it is put down.
enum class BombState { Unknown = 0, Off = 1, On = 2 };

}  // namespace Pudlet::Play
