/*
 * Turns the puppet's panic level into a moving offset for the point the face looks at. The lower
 * half of the panic range gives a vertical nod and the upper half a sideways shake, each stretched
 * to its own strength from 0 to 1.
 */
#include "pudlet/activities/swing/swing_face_behaviour.h"

#include <cmath>
#include <numbers>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Swing {

ENGINE_REGISTER(SwingFaceBehaviour, "Pudlet.Swing.SwingFaceBehaviour");

namespace {

constexpr float NOD_HEIGHT = 1.5f;   // units at full strength
constexpr float NOD_RATE = 2;        // Hz
constexpr float SHAKE_WIDTH = 3.5f;  // units at full strength
constexpr float SHAKE_RATE = 3;      // Hz

}  // namespace

void SwingFaceBehaviour::Describe(Engine::Schema<SwingFaceBehaviour>& schema) {
    schema.Base<BabyPuppet::FollowFaceBehaviour>();
}

// The strength rises to full at q = 0.5 and falls to nothing at q = 1. At q = 0.25 it is a half,
// so the nod reaches 0.75 units each way.
Engine::Vector2 SwingFaceBehaviour::CalculateYesOffset(float q, float t) {
    float s = q < 0.5f ? KavoEasing::Sine::EaseInOut(0, 1, 2 * q) : KavoEasing::Sine::EaseInOut(1, 0, 2 * q - 1);
    return Engine::Vector2(0, 1) * NOD_HEIGHT * s * std::sin(2 * std::numbers::pi_v<float> * NOD_RATE * t);
}

Engine::Vector2 SwingFaceBehaviour::CalculateNoOffset(float q, float t) {
    // The strength grows all the way to q = 1, where the shake reaches 3.5 units each way.
    return Engine::Vector2(1, 0) * SHAKE_WIDTH * KavoEasing::Sine::EaseIn(0, 1, q) *
           std::sin(2 * std::numbers::pi_v<float> * SHAKE_RATE * t);
}

Engine::Vector2 SwingFaceBehaviour::OffsetFor(float p, float t) {
    // Panic 0.25 gives the fullest nod and panic 1 the fullest shake. At 0.5 both are zero, so
    // changing from one to the other does not make the face jump.
    return p < 0.5f ? CalculateYesOffset(2 * p, t) : CalculateNoOffset(2 * p - 1, t);
}

Engine::Vector2 SwingFaceBehaviour::TargetPointOffset() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return {0, 0};
    return OffsetFor(puppet->PanicLevel, Engine::Time::Now());
}

}  // namespace Pudlet::Swing
