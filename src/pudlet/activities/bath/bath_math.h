#pragma once

#include <cmath>

#include "platform/math/math.h"
#include "platform/math/types.h"

namespace Pudlet::Bath {

/// A vector turned counterclockwise about the view axis.
inline Engine::Vector2 RotateDegrees(Engine::Vector2 v, float degrees) {
    float radians = degrees * Engine::Math::DEG_TO_RAD;
    float c = std::cos(radians);
    float s = std::sin(radians);
    return {v.x * c - v.y * s, v.x * s + v.y * c};
}

}  // namespace Pudlet::Bath
