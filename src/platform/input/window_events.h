#pragma once

namespace Engine {

/// Drains the window's event queue: pointers and keys go to Input, and the window's own news (asked to close,
/// minimised, restored) is kept for the frame loop.
class WindowEvents {
public:
    /// Handles every event waiting. Call once before each frame.
    static void Poll();
    /// Sleeps for the given time, then handles every event waiting; for a loop with nothing to draw.
    static void Wait(int milliseconds);

    static bool CloseRequested();
    /// Whether the window is minimised (or otherwise hidden from the user) as of the last poll.
    static bool Minimized();
};

}  // namespace Engine
