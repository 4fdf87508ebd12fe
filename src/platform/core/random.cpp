/*
 * Draws every number from one shared generator, so the results depend on the seed and on the order
 * of all calls.
 */
#include "platform/core/random.h"

#include <random>

namespace Engine {
namespace {

constexpr uint64_t DEFAULT_SEED = 0x5eed;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(DEFAULT_SEED);
    return generator;
}

}  // namespace

void Random::SetSeed(uint64_t seed) {
    Generator().seed(seed);
}

float Random::Value() {
    // 24 bits fill a float's mantissa exactly, so both 0 and 1 can come out.
    constexpr uint64_t STEPS = (1u << 24);
    return static_cast<float>(Generator()() % (STEPS + 1)) / static_cast<float>(STEPS);
}

int Random::Range(int min, int max) {
    // An empty range returns without drawing, so it leaves the sequence where it was.
    if (max <= min)
        return min;
    // The distribution includes both ends: Range(0, 6) gives 0 to 5.
    std::uniform_int_distribution<int> distribution(min, max - 1);
    return distribution(Generator());
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

}  // namespace Engine
