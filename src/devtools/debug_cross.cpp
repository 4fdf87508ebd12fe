/*
 * Keeps one shared list of timed world-space lines and draws it from a frame phase that runs
 * before the GUI. The first queued line installs that phase, and the shown switch affects drawing
 * alone.
 */
#include "devtools/debug_cross.h"

#include <algorithm>

#include "platform/core/time.h"
#include "platform/render/graphics.h"
#include "platform/scene/world.h"

namespace KavoDebug::Debug {
namespace {

std::vector<DebugLine> s_Lines;
bool s_Installed = false;
bool s_Shown = false;

// After the cameras drew, through the last one's view; a line lives at least the frame it was made in.
void DrawPending() {
    const float now = Engine::Time::Now();
    if (s_Shown)
        for (const DebugLine& line : s_Lines) {
            const Engine::Vector3 points[2] = {line.From, line.To};
            Engine::Graphics::DrawLines(points, line.Color);
        }
    // Expiry comes after drawing: a line queued at time 10 with duration 0 has Until 10, so a pass
    // at 10 draws it and then drops it.
    std::erase_if(s_Lines, [now](const DebugLine& line) { return line.Until <= now; });
}

}  // namespace

void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color, float duration, bool depthTest) {
    if (!s_Installed) {
        s_Installed = true;
        Engine::World::Get().AddPhase(Engine::FramePhase::BeforeGui, &DrawPending);
    }
    s_Lines.push_back({from, to, color, Engine::Time::Now() + duration, depthTest});
}

void DrawCross(Engine::Vector3 center, Engine::Color color, float size, float duration, bool depthTest) {
    // `size` is half an arm: 2 around the origin spans y from 2 to -2.
    DrawLine(center + Engine::Vector3(0, size, 0), center - Engine::Vector3(0, size, 0), color, duration, depthTest);
    DrawLine(center + Engine::Vector3(size, 0, 0), center - Engine::Vector3(size, 0, 0), color, duration, depthTest);
}

void SetShown(bool shown) {
    s_Shown = shown;
}

bool Shown() {
    return s_Shown;
}

const std::vector<DebugLine>& PendingLines() {
    return s_Lines;
}

}  // namespace KavoDebug::Debug
