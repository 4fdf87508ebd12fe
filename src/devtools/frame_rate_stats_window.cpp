/*
 * Measures the frame rate on demand and shows it in an overlay window. StartSampling seeds the
 * average and starts the UpdateFPS routine, which folds one frame at a time into it and, once
 * warmed up, keeps its lowest value. The sampling state links the two sides: the routine moves it
 * on, and DrawContents reads it to choose the figures and the button.
 */
#include "devtools/frame_rate_stats_window.h"

#include <algorithm>

#include "content/localization/composite_format.h"
#include "foundation/layout/screen_utility.h"
#include "platform/assets/resources.h"
#include "platform/core/time.h"
#include "platform/gui/gui.h"
#include "platform/math/math.h"
#include "platform/scene/schema.h"

namespace KavoDebug {

namespace {

constexpr int NO_TARGET_FRAME_RATE = 60;
// Only the width and height count; OnStart works out the corner, (1620, 980) on a 1920 by 1080
// screen.
constexpr Engine::Rect START_SIZE{0, 0, 300, 100};  // screen pixels, at the bottom right

std::string Stat(const char* caption, float value) {
    return caption + KavoLocalization::CompositeFormat("{0:0.0}", {static_cast<double>(value)});
}

}  // namespace

ENGINE_REGISTER(FrameRateStatsWindow, "KavoDebug.FrameRateStatsWindow");

void FrameRateStatsWindow::Describe(Engine::Schema<FrameRateStatsWindow>& schema) {
    schema.Field("m_skin", &FrameRateStatsWindow::m_Skin);
}

// Reads the platform on each call, so a target changed while the window is open shows at the next
// draw.
int FrameRateStatsWindow::TargetFrameRate() {
    m_TargetFrameRate = Engine::Time::TargetFrameRate();
    return m_TargetFrameRate == -1 ? NO_TARGET_FRAME_RATE : m_TargetFrameRate;
}

bool FrameRateStatsWindow::HasStarted() const {
    return m_SamplingState == SamplingState::WarmingUp || m_SamplingState == SamplingState::Sampling;
}

bool FrameRateStatsWindow::HasSampled() const {
    return m_SamplingState == SamplingState::Sampling || m_SamplingState == SamplingState::Done;
}

const char* FrameRateStatsWindow::StateName(SamplingState state) {
    switch (state) {
        case SamplingState::WarmingUp:
            return "WarmingUp";
        case SamplingState::Sampling:
            return "Sampling";
        case SamplingState::Done:
            return "Done";
        case SamplingState::Unavailable:
            // Falls to the return below, which also answers for a value outside the enum.
            break;
    }
    return "Unavailable";
}

void FrameRateStatsWindow::OnStart() {
    // A skin given through SetSkin before the start is kept.
    if (!m_Skin)
        m_Skin = Engine::Resources::Load<DevUISkin>(SKIN_RESOURCE);
    const Engine::Vector2 screen = KavoLayout::ScreenUtility::Size();
    Register(CLIENT_NAME,
             {screen.x - START_SIZE.Width, screen.y - START_SIZE.Height, START_SIZE.Width, START_SIZE.Height});
}

void FrameRateStatsWindow::OnDisable() {
    StatsWindow::OnDisable();
    StopSampling();
}

void FrameRateStatsWindow::StartSampling() {
    m_SamplingState = SamplingState::WarmingUp;
    m_SampledFramesCount = 0;
    const float delta = Engine::Time::UnscaledDeltaTime();
    // Starting from the current rate spares the average a slow climb from 0.
    m_AvgFPS = delta > 0 ? 1 / delta : 0;
    m_MinFPS = std::numeric_limits<float>::infinity();
    StartRoutine(UpdateFPS(Engine::Ref<FrameRateStatsWindow>(this)));
}

// A stop during the warm-up finds the minimum still infinite, so it takes the average: 58.3 gives
// a minimum of 58.3.
void FrameRateStatsWindow::StopSampling() {
    StopAllRoutines();
    m_MinFPS = std::min(m_MinFPS, m_AvgFPS);
    m_SamplingState = SamplingState::Done;
}

Engine::Routine FrameRateStatsWindow::UpdateFPS(Engine::Ref<FrameRateStatsWindow> self) {
    // The first pass takes no sample, because StartSampling has already seeded the average.
    bool first = true;
    while (true) {
        if (!first) {
            // Each frame moves the average 2% of the way: at 60, a frame of 0.05 s (20 per second)
            // gives 59.2.
            const float delta = Engine::Time::UnscaledDeltaTime();
            // A frame that took no time says nothing about the rate.
            if (delta > 0)
                self->m_AvgFPS = Engine::Math::Lerp(self->m_AvgFPS, 1 / delta, SAMPLING_SPEED);
            // The count climbs from 0 to 101 before the minimum is touched, so a poor seed cannot
            // become the lowest value.
            if (self->m_SampledFramesCount <= MIN_SAMPLES) {
                ++self->m_SampledFramesCount;
            } else {
                self->m_MinFPS = std::min(self->m_MinFPS, self->m_AvgFPS);
                self->m_SamplingState = SamplingState::Sampling;
            }
        }
        first = false;
        if (!self->DebugGUIClient() || !self->DebugGUIClient()->IsEnabled()) {
            self->m_SamplingState = SamplingState::Done;
            co_return;
        }
        co_await Engine::NextFrame();
    }
}

void FrameRateStatsWindow::OnDebugGUI() {
    // Push and Pop must pair, so m_Skin may not change between the two tests.
    if (m_Skin)
        m_Skin->Push();
    DrawWindow(std::string("FPS Stats: ") + StateName(m_SamplingState));
    if (m_Skin)
        DevUISkin::Pop();
}

void FrameRateStatsWindow::DrawContents() {
    using Engine::Gui;
    Gui::Text(Stat("Target:", static_cast<float>(TargetFrameRate())));
    if (HasSampled()) {
        Gui::SameLine();
        Gui::Text(Stat("Avg:", m_AvgFPS));
        Gui::SameLine();
        Gui::Text(Stat("Min:", m_MinFPS));
    }
    if (HasStarted() ? Gui::Button("Stop") : Gui::Button("Start")) {
        if (HasStarted())
            StopSampling();
        else
            StartSampling();
    }
}

}  // namespace KavoDebug
