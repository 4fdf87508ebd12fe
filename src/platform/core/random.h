#pragma once

#include <cstdint>

namespace Engine {

/// The one source of random numbers for scene code. Seeded from outside, so that one seed and one script
/// always give one run.
class Random {
public:
    static void SetSeed(uint64_t seed);
    /// A float in [0, 1], both ends included.
    static float Value();
    /// An integer in [min, max); min when the range is empty.
    static int Range(int min, int max);
    /// A float in [min, max], both ends included.
    static float Range(float min, float max);
};

}  // namespace Engine
