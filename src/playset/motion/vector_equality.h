#pragma once

#include "platform/math/types.h"

namespace KavoPlayset::Core {

/// Below this squared length a difference of two vectors does not count: such moves and velocity changes raise
/// no events. It is the single-precision float nearest 1e-10.
constexpr float VECTOR_EQUALITY_SQUARED = 9.9999994e-11f;

/// True when the two vectors differ by less than the equality threshold.
inline bool Approximately(Engine::Vector2 a, Engine::Vector2 b) {
    Engine::Vector2 difference = a - b;
    return difference.x * difference.x + difference.y * difference.y < VECTOR_EQUALITY_SQUARED;
}

/// True for a vector that does not count as the zero vector.
inline bool IsNonZero(Engine::Vector2 vector) {
    return !Approximately(vector, Engine::Vector2(0.0f));
}

}  // namespace KavoPlayset::Core
