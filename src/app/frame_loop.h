#pragma once

namespace Engine {
class World;
}

namespace Pudlet {

/// The app's own loop: window events, a pause while the window is minimised (asleep until it comes back), and
/// frames paced to the target rate, until the window is closed or the app quits.
void RunFrameLoop(Engine::World& world);

}  // namespace Pudlet
