#include "platform/device/random.h"

#include <chrono>
#include <cmath>
#include <random>

namespace Engine {
namespace {

constexpr float TWO_PI = 6.28318530718f;
constexpr uint32_t FLOAT_BITS = 24;  // what a float holds exactly

uint32_t LaunchSeed() {
    auto ticks = std::chrono::steady_clock::now().time_since_epoch().count();
    return static_cast<uint32_t>(ticks ^ (ticks >> 32));
}

uint32_t s_Seed = LaunchSeed();
// The engine itself is fully specified by the standard; its distributions are not, so none are used.
std::mt19937 s_Engine{s_Seed};

}  // namespace

void Random::SetSeed(uint32_t seed) {
    s_Seed = seed;
    s_Engine.seed(seed);
}

uint32_t Random::Seed() {
    return s_Seed;
}

uint32_t Random::NextBits() {
    return static_cast<uint32_t>(s_Engine());
}

float Random::Value() {
    constexpr float top = static_cast<float>((1u << FLOAT_BITS) - 1);
    return static_cast<float>(NextBits() >> (32 - FLOAT_BITS)) / top;
}

float Random::Range(float min, float max) {
    return min + (max - min) * Value();
}

int Random::Range(int min, int max) {
    if (max <= min)
        return min;
    uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(max) - min);
    // Rejects the top sliver of draws so that every value is equally likely.
    uint32_t limit = UINT32_MAX - UINT32_MAX % span;
    uint32_t bits = NextBits();
    while (bits >= limit)
        bits = NextBits();
    return static_cast<int>(static_cast<int64_t>(min) + bits % span);
}

Vector2 Random::InsideUnitCircle() {
    float angle = Value() * TWO_PI;
    float radius = std::sqrt(Value());
    return {radius * std::cos(angle), radius * std::sin(angle)};
}

}  // namespace Engine
