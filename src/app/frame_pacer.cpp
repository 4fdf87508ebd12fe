#include "app/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace Pudlet {

constexpr int LATE_FRAMES_BEFORE_RESTART = 4;  // frames behind schedule after which the schedule is dropped
// A stall (a slow disk, a debugger) counts as one long frame at most this long: springs stepped by the frame's
// length go unstable a little above it.
constexpr float MAX_FRAME_SECONDS = 0.2f;

FramePacer::FramePacer(int framesPerSecond) {
    SetFrameRate(framesPerSecond);
    Restart();
}

void FramePacer::SetFrameRate(int framesPerSecond) {
    m_Period = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / framesPerSecond));
}

void FramePacer::Restart() {
    m_Due = Clock::now() + m_Period;
    m_Started = false;
}

void FramePacer::WaitForNextFrame() {
    Clock::time_point now = Clock::now();
    if (now < m_Due)
        std::this_thread::sleep_until(m_Due);
    // Due times advance by whole periods so that frames keep their rate on average, not just their minimum.
    m_Due += m_Period;
    if (Clock::now() - m_Due > m_Period * LATE_FRAMES_BEFORE_RESTART)
        m_Due = Clock::now() + m_Period;
}

float FramePacer::TakeDelta() {
    Clock::time_point now = Clock::now();
    float delta =
        m_Started ? std::chrono::duration<float>(now - m_Last).count() : std::chrono::duration<float>(m_Period).count();
    m_Last = now;
    m_Started = true;
    return std::min(delta, MAX_FRAME_SECONDS);
}

}  // namespace Pudlet
