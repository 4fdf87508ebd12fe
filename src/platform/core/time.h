#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

/// A source of real time in seconds; replaced from outside so that a script always gives one run.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

/// Frame time as the scene sees it. Written by the frame loop, read anywhere.
class Time {
public:
    /// Game time at the start of this frame, in seconds (scaled).
    static float Now() { return static_cast<float>(s_Time); }
    static double NowDouble() { return s_Time; }
    static float DeltaTime() { return s_DeltaTime; }
    static float UnscaledDeltaTime() { return s_UnscaledDeltaTime; }
    static float UnscaledTime() { return static_cast<float>(s_UnscaledTime); }
    static float FixedDeltaTime() { return s_FixedDeltaTime; }
    /// Game time of the latest fixed step, in seconds.
    static float FixedTime() { return static_cast<float>(s_FixedTime); }
    static double FixedTimeDouble() { return s_FixedTime; }
    /// Written by the world as it runs fixed steps.
    static void SetFixedTime(double seconds) { s_FixedTime = seconds; }
    static void SetFixedDeltaTime(float seconds) { s_FixedDeltaTime = seconds; }
    static float MaximumDeltaTime() { return s_MaximumDeltaTime; }
    static void SetMaximumDeltaTime(float seconds) { s_MaximumDeltaTime = seconds; }
    static float TimeScale() { return s_TimeScale; }
    static void SetTimeScale(float scale) { s_TimeScale = scale; }
    /// Frames begun since launch; 0 while the first scene wakes. Readable from any thread.
    static int FrameCount();
    /// Real seconds since launch, from the clock.
    static double RealTimeSinceStartup();
    static void SetClock(std::shared_ptr<Clock> clock);

    /// Frames per second the loop aims for; -1 for the display's own rate.
    static int TargetFrameRate() { return s_TargetFrameRate; }
    static void SetTargetFrameRate(int fps) { s_TargetFrameRate = fps; }

    /// Advances to the next frame. Called by the world only.
    static void BeginFrame(float unscaledDelta);
    static bool InFixedStep() { return s_InFixedStep; }
    static void SetInFixedStep(bool inside) { s_InFixedStep = inside; }

private:
    static inline double s_Time = 0;
    static inline double s_UnscaledTime = 0;
    static inline float s_DeltaTime = 0;
    static inline float s_UnscaledDeltaTime = 0;
    static inline float s_FixedDeltaTime = 0.02f;
    static inline double s_FixedTime = 0;
    static inline float s_MaximumDeltaTime = 1.0f / 3.0f;
    static inline float s_TimeScale = 1;
    static inline int s_TargetFrameRate = -1;
    static inline bool s_InFixedStep = false;
};

}  // namespace Engine
