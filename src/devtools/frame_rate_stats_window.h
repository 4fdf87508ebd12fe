#pragma once

#include <limits>
#include <memory>

#include "devtools/dev_ui_skin.h"
#include "devtools/stats_window.h"
#include "platform/routines/routine.h"

namespace KavoDebug {

/// The overlay's "Frame Rate Stats" window: the target frame rate and, on demand, a smoothed average and the
/// lowest smoothed value seen once the average has settled.
class FrameRateStatsWindow final : public StatsWindow {
public:
    enum class SamplingState { Unavailable = 0, WarmingUp = 1, Sampling = 2, Done = 3 };

    static void Describe(Engine::Schema<FrameRateStatsWindow>& schema);

    static constexpr float SAMPLING_SPEED = 0.02f;  // share of each new frame in the average
    static constexpr int MIN_SAMPLES = 100;         // frames averaged before the minimum is tracked
    static constexpr const char* CLIENT_NAME = "Frame Rate Stats";
    static constexpr const char* SKIN_RESOURCE = "KavoDebug/FrameRateStatsWindow";

    /// The platform's target, or 60 when none is set.
    int TargetFrameRate();
    float AvgFPS() const { return m_AvgFPS; }
    float MinFPS() const { return m_MinFPS; }
    SamplingState State() const { return m_SamplingState; }
    void SetState(SamplingState state) { m_SamplingState = state; }
    bool HasStarted() const;
    bool HasSampled() const;
    static const char* StateName(SamplingState state);

    const std::shared_ptr<DevUISkin>& Skin() const { return m_Skin; }
    void SetSkin(std::shared_ptr<DevUISkin> skin) { m_Skin = std::move(skin); }

    void StartSampling();
    void StopSampling();
    void OnDebugGUI() override;

private:
    void OnStart() override;
    void OnDisable() override;
    void DrawContents() override;
    static Engine::Routine UpdateFPS(Engine::Ref<FrameRateStatsWindow> self);

    std::shared_ptr<DevUISkin> m_Skin;
    int m_TargetFrameRate = -1;
    float m_AvgFPS = 0;
    float m_MinFPS = std::numeric_limits<float>::infinity();
    SamplingState m_SamplingState = SamplingState::Unavailable;
    int m_SampledFramesCount = 0;
};

}  // namespace KavoDebug
