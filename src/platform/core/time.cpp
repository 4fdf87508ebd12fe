/*
 * Keeps the frame clock: BeginFrame turns a real delta into scaled and unscaled time, while real
 * time comes from a replaceable Clock.
 */
#include "platform/core/time.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace Engine {
namespace {

class SteadyClock final : public Clock {
public:
    double Now() override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now() - m_Start).count();
    }

private:
    std::chrono::steady_clock::time_point m_Start = std::chrono::steady_clock::now();
};

std::shared_ptr<Clock> s_Clock = std::make_shared<SteadyClock>();
std::atomic<int> s_FrameCount{0};

}  // namespace

int Time::FrameCount() {
    return s_FrameCount.load(std::memory_order_relaxed);
}

double Time::RealTimeSinceStartup() {
    return s_Clock->Now();
}

void Time::SetClock(std::shared_ptr<Clock> clock) {
    // A null clock installs a new SteadyClock, which counts from zero again.
    s_Clock = clock ? std::move(clock) : std::make_shared<SteadyClock>();
}

void Time::BeginFrame(float unscaledDelta) {
    // With the default maximum of 1/3, a two-second stall advances unscaled time by 0.333 s; a
    // negative delta counts as 0.
    float capped = std::clamp(unscaledDelta, 0.0f, s_MaximumDeltaTime);
    s_UnscaledDeltaTime = capped;
    s_DeltaTime = capped * s_TimeScale;
    s_UnscaledTime += capped;
    s_Time += s_DeltaTime;
    s_FrameCount.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace Engine
