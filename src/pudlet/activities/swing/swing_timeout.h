#pragma once

namespace Pudlet::Swing {

/// The rest timeout: `Elapsed` grows while the seat rests and fires at `Delay`, then cools down by `Duration`.
struct SwingTimeout {
    float Delay = 0;     // s
    float Duration = 0;  // s
    float Elapsed = 0;   // s
};

}  // namespace Pudlet::Swing
