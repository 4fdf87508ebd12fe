#pragma once

namespace Bench {

/// A child run: the road a child takes, title, menu, hub, drink, bath, food, diaper and dance, in the script driver
/// with the window drawn and shown at the app's pace, reporting each scene's figures, the hub's load and the peak
/// memory.
int RunRoad();

}  // namespace Bench
