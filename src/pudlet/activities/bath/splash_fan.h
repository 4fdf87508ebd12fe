#pragma once

#include <functional>

#include "platform/math/types.h"

namespace Pudlet::Bath {

class BathItem;

/// The fan that both tub spawners throw along an item's bottom: how many, where and how fast. Speeds are in units
/// per frame; the spread turns each element by degrees per unit of distance from the item's middle.
struct SplashFan {
    float StrengthX = 1;
    float StrengthY = 1;
    float StrengthDeviation = 0;
    float Spread = 0;
    float Spacing = 0.3f;

    /// ceil(item width / spacing); none for an item without width or a spacing of 0.
    int CountFor(BathItem& item) const;
    /// Signed offset along the bottom: the x extent times u (drawn first), with a random side.
    static float RandomPositionOffset(BathItem& item);
    float EulerForPositionOffset(float offset) const { return -Spread * offset; }
    float RandomVelocityDamping() const;
    /// Makes each element through `make(position, velocity)`, the input velocity being the item's as given.
    void Throw(BathItem& item, Engine::Vector2 input,
               const std::function<void(Engine::Vector2, Engine::Vector2)>& make) const;
};

}  // namespace Pudlet::Bath
