#pragma once

namespace Bench {

/// A child run: the road a child takes, title, menu, hub and drink, in the script driver with the window drawn
/// and shown at the app's pace, reporting each scene's figures, the hub's load and the peak memory.
int RunRoad();
/// The same road from the hub into the food, reporting the food's figures and its load from the hub.
int RunFoodRoad();

}  // namespace Bench
