/*
 * Measures a finger's speed from successive positions and turns its running average into a width
 * factor from 0 to 1. A reset at the stroke's start supplies the first position and the tuning.
 */
#include "animation/drawing/line_velocity.h"

#include <algorithm>

#include "platform/core/time.h"

namespace KavoDrawing {

void LineVelocity::Reset(Engine::Vector2 position, float min, float max, float smoothing) {
    Average = 0;
    Current = 0;
    Max = max;
    Min = min;
    Position = position;
    Smoothing = smoothing;
}

void LineVelocity::Update(Engine::Vector2 position) {
    // Blends in the speed found by the previous update, before a new one is measured: with
    // smoothing 0.2, an average of 0 and a current speed of 100 give 20.
    Average = Smoothing * Current + (1 - Smoothing) * Average;
    float step = Engine::Time::DeltaTime();
    if (step > 0)
        Current = glm::distance(Position, position) / step;
    Position = position;
}

float LineVelocity::Factor() const {
    if (Max == Min)
        return 0;
    // With limits 10 and 150, an average of 80 gives 70 / 140 = 0.5.
    return std::clamp((Average - Min) / (Max - Min), 0.0f, 1.0f);
}

}  // namespace KavoDrawing
