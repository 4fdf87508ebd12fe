/*
 * Turns an item's width and velocity into a row of start positions and velocities for the
 * particles along its bottom. Throw draws a fresh offset and a fresh damping for each element and
 * hands the result to the caller's function, so the fan knows nothing of pools or particle types.
 */
#include "pudlet/activities/bath/splash_fan.h"

#include <cmath>

#include "platform/device/random.h"
#include "pudlet/activities/bath/bath_item.h"
#include "pudlet/activities/bath/bath_math.h"

namespace Pudlet::Bath {

int SplashFan::CountFor(BathItem& item) const {
    float width = item.Bounds().Size().x;
    // Written as negated tests so that a NaN width or spacing also gives none. A width of 1 at
    // spacing 0.3 gives ceil(3.33) = 4.
    if (!(width > 0) || !(Spacing > 0))
        return 0;
    return static_cast<int>(std::ceil(width / Spacing));
}

float SplashFan::RandomPositionOffset(BathItem& item) {
    float u = Engine::Random::Value();
    int k = Engine::Random::Range(0, 2);
    return item.Bounds().Extents.x * u * (k == 0 ? 1.0f : -1.0f);
}

float SplashFan::RandomVelocityDamping() const {
    // Chance can weaken an element but not strengthen it: a deviation of 0.3 draws from 0.7 to 1.
    return Engine::Random::Range(1 - StrengthDeviation, 1.0f);
}

void SplashFan::Throw(BathItem& item, Engine::Vector2 input,
                      const std::function<void(Engine::Vector2, Engine::Vector2)>& make) const {
    int count = CountFor(item);
    for (int i = 0; i < count; ++i) {
        float offset = RandomPositionOffset(item);
        float angle = EulerForPositionOffset(offset);
        Engine::Vector2 position = item.Bottom() + Engine::Vector2(offset, 0);
        // One factor scales both components, so damping keeps the direction. With strengths of 1,
        // a factor of 0.5 turns (0.1, -0.2) into (0.05, 0.1) before the rotation.
        Engine::Vector2 v = RandomVelocityDamping() * input;
        // Up whichever way the item crossed; drops far from the middle lean outward.
        Engine::Vector2 velocity = RotateDegrees({v.x * StrengthX, StrengthY * std::fabs(v.y)}, angle);
        make(position, velocity);
    }
}

}  // namespace Pudlet::Bath
