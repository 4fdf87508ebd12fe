#pragma once

#include <vector>

#include "platform/math/types.h"

namespace KavoDebug::Debug {

/// One world-space debug line, kept until its time runs out.
struct DebugLine {
    Engine::Vector3 From{0.0f}, To{0.0f};
    Engine::Color Color{1.0f};
    float Until = 0;  // frame time, seconds
    bool DepthTest = true;
};

/// Queues a line, drawn over the scene each frame until `duration` seconds have passed (one frame for 0).
void DrawLine(Engine::Vector3 from, Engine::Vector3 to, Engine::Color color, float duration, bool depthTest);
/// Two lines through the centre: the vertical one first, then the horizontal one.
void DrawCross(Engine::Vector3 center, Engine::Color color, float size, float duration, bool depthTest);
/// Whether the lines are drawn at all. They are off unless a developer turns them on, so that the marks a
/// scene leaves for debugging never show to a child; they are queued and expire either way.
void SetShown(bool shown);
bool Shown();
/// The lines waiting to be drawn.
const std::vector<DebugLine>& PendingLines();

}  // namespace KavoDebug::Debug
