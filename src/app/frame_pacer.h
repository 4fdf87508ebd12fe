#pragma once

#include <chrono>

namespace Pudlet {

/// Holds the frame loop to a frame rate whatever the display's refresh: it sleeps until each frame is due and
/// measures the real time between frames.
class FramePacer {
public:
    using Clock = std::chrono::steady_clock;

    explicit FramePacer(int framesPerSecond);

    /// Sleeps until the next frame is due. A loop that fell far behind starts counting afresh rather than
    /// racing to catch up.
    void WaitForNextFrame();
    /// Seconds since the last call (the first call gives one frame's length), capped.
    float TakeDelta();
    /// Forgets the time spent away, such as while the window was minimised.
    void Restart();
    void SetFrameRate(int framesPerSecond);

private:
    Clock::duration m_Period;
    Clock::time_point m_Due;
    Clock::time_point m_Last;
    bool m_Started = false;
};

}  // namespace Pudlet
