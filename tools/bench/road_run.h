#pragma once

#include <string>
#include <vector>

namespace Bench {

/// A child run: the road a child takes, title, menu, hub and every activity in turn, in the script driver with the
/// window drawn and shown at the app's pace, reporting each scene's figures, each load and the peak memory.
int RunRoad();
/// The activities the road visits, in order.
std::vector<std::string> RoadActivities();

/// A child run: the title's second button into the yard, timing the way there, then the yard's figures under a
/// finger that sweeps round the middle of the screen.
int RunYard();

}  // namespace Bench
