#include "pudlet/activities/drink/drink_face_behaviour.h"

#include <cmath>
#include <numbers>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Drink {

ENGINE_REGISTER(DrinkFaceBehaviour, "Pudlet.Drink.DrinkFaceBehaviour");

constexpr float NOD_HEIGHT = 0.75f;  // units at full strength
constexpr float NOD_RATE = 2.5f;     // Hz
constexpr float SHAKE_WIDTH = 1.5f;  // units at full strength
constexpr float SHAKE_RATE = 3;      // Hz

void DrinkFaceBehaviour::Describe(Engine::Schema<DrinkFaceBehaviour>& schema) {
    schema.Base<BabyPuppet::FollowFaceBehaviour>();
}

Engine::Vector2 DrinkFaceBehaviour::CalculateYesOffset(float e, float t) {
    return Engine::Vector2(0, 1) * NOD_HEIGHT * e * std::sin(2 * std::numbers::pi_v<float> * NOD_RATE * t);
}

Engine::Vector2 DrinkFaceBehaviour::CalculateNoOffset(float e, float t) {
    return Engine::Vector2(1, 0) * SHAKE_WIDTH * e * std::sin(2 * std::numbers::pi_v<float> * SHAKE_RATE * t);
}

Engine::Vector2 DrinkFaceBehaviour::TargetPointOffset() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return {0, 0};
    float a = (static_cast<float>(puppet->Mood) - 2) * 0.5f;
    // A negative strength goes into the ease as it is: a disliked milk shakes the head the other way round.
    float b = a * puppet->PanicLevel;
    float e = KavoEasing::Sine::EaseInOut(0, 1, b);
    float t = Engine::Time::Now();
    return a > 0 ? CalculateYesOffset(e, t) : CalculateNoOffset(e, t);
}

}  // namespace Pudlet::Drink
