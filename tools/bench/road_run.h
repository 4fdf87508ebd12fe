#pragma once

namespace Bench {

/// A child run: the road a child takes, title, menu, hub, drink, bath and food, in the script driver with the window
/// drawn and shown at the app's pace, reporting each scene's figures, the hub's load and the peak memory.
int RunRoad();

/// A child run: the title's second button into the yard, timing the way there, then the yard's figures under a
/// finger that sweeps round the middle of the screen.
int RunYard();

}  // namespace Bench
