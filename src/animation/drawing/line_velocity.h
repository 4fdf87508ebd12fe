#pragma once

#include "platform/math/types.h"

namespace KavoDrawing {

/// The smoothed speed of a finger, which sets a stroke's width.
struct LineVelocity {
    float Average = 0;  // units per second, smoothed
    float Current = 0;  // units per second, latest
    float Max = 0;
    float Min = 0;
    Engine::Vector2 Position{0.0f};
    float Smoothing = 0;

    void Reset(Engine::Vector2 position, float min, float max, float smoothing);
    /// Takes the frame's time step as the time since the last update; a step of 0 keeps the last speed.
    void Update(Engine::Vector2 position);
    /// 0 at or below Min, 1 at or above Max; 0 when the two are equal.
    float Factor() const;
};

}  // namespace KavoDrawing
