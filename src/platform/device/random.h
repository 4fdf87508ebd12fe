#pragma once

#include <cstdint>

#include "platform/math/types.h"

namespace Engine {

/// The app's one source of random numbers. The same seed gives the same numbers on every machine, so one seed
/// and one script always give one run.
class Random {
public:
    static void SetSeed(uint32_t seed);
    /// The seed of this run: the one set, or one drawn from the clock at launch.
    static uint32_t Seed();

    /// A float in [0, 1], both ends included.
    static float Value();
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
    /// An int in [min, max), or min when the range is empty.
    static int Range(int min, int max);
    /// A point in the disc of radius 1, evenly spread.
    static Vector2 InsideUnitCircle();
    /// The next raw 32 bits.
    static uint32_t NextBits();
};

}  // namespace Engine
