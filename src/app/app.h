#pragma once

#include <string>

#include "app/options.h"

namespace Engine {
class World;
}

namespace Pudlet {

constexpr int FRAME_RATE = 60;  // frames a second, whatever the display's refresh

/// The app's start-up, frame and close, shared by the app's own loop and by the script driver.
class App {
public:
    /// Folders, service settings and the window, as the app starts; false with one sentence in error.
    static bool Start(const Options& options, std::string& error);
    /// One frame of the given length in seconds: the window cleared to the calm backdrop (when drawing), then the
    /// world's frame. Nothing shows until Engine::Display::Present.
    static void Frame(Engine::World& world, float deltaSeconds);
    /// Goes to the background or comes back; a repeat of the current state does nothing.
    static void SetPaused(Engine::World& world, bool paused);
    /// Closing is a pause, then a quit; then preferences are saved and the window closes.
    static void Close(Engine::World& world);
};

}  // namespace Pudlet
