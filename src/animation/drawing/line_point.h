#pragma once

#include "platform/math/types.h"

namespace Engine {
template <class T>
class Schema;
}  // namespace Engine

namespace KavoDrawing {

/// A point of a stroke in the drawing space: its colour and the half-width of the solid stroke there.
struct LinePoint {
    Engine::Color Color{0, 0, 0, 1};
    Engine::Vector2 Position{0.0f};
    float Weight = 0;

    /// The point's colour with alpha 0.
    Engine::Color Transparent() const { return {Color.r, Color.g, Color.b, 0.0f}; }
    bool operator==(const LinePoint&) const = default;
};

/// A coloured vertex; part of the package's vocabulary, though strokes write their geometry directly.
struct LineVertex {
    Engine::Color Color{0.0f};
    Engine::Vector3 Position{0.0f};
};

/// The pen's tuning, in drawing-space units and seconds.
struct LineOptions {
    float Overdraw = 0.01f;          // width of the fading band outside the solid stroke
    float VelocityMax = 150.0f;      // units per second at or above which the stroke is widest
    float VelocityMin = 10.0f;       // units per second at or below which it is narrowest
    float VelocitySmoothing = 0.2f;  // weight of the newest speed in the running average
    float WeightMax = 0.2f;          // half-width at full speed
    float WeightMin = 0.1f;          // half-width at rest

    void Reset() { *this = LineOptions(); }
    static void Describe(Engine::Schema<LineOptions>& schema);
};

}  // namespace KavoDrawing
