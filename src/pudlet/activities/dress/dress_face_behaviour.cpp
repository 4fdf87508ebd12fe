/*
 * Shifts the point that the baby's face follows, up and down for a liked item and sideways
 * otherwise. Mood and panic level are read afresh from the puppet on every call.
 */
#include "pudlet/activities/dress/dress_face_behaviour.h"

#include <cmath>
#include <numbers>

#include "foundation/math/easing.h"
#include "platform/core/time.h"
#include "pudlet/puppet/puppet.h"

namespace Pudlet::Dress {

ENGINE_REGISTER(DressFaceBehaviour, "Pudlet.Dress.DressFaceBehaviour");

void DressFaceBehaviour::Describe(Engine::Schema<DressFaceBehaviour>& schema) {
    schema.Base<BabyPuppet::FollowFaceBehaviour>();
}

Engine::Vector2 DressFaceBehaviour::OffsetFor(int mood, float panic, float time) {
    constexpr float pi = std::numbers::pi_v<float>;
    // Moods 0..4 map to -1..1. Mood 3 at full panic gives 0.5, half strength after the ease; the
    // middle mood 2 gives 0, so it takes the shake branch without moving.
    float m = (static_cast<float>(mood) - 2) * 0.5f;
    // The sine ease is even, so a disliked item shakes as hard as a liked one nods.
    float e = KavoEasing::Sine::EaseInOut(0, 1, std::fabs(m * panic));
    if (m > 0)
        return Engine::Vector2(0, 1) * e * NOD_HEIGHT * std::sin(time * 2 * pi * NOD_RATE);
    return Engine::Vector2(1, 0) * e * SHAKE_WIDTH * std::sin(time * 2 * pi * SHAKE_RATE);
}

Engine::Vector2 DressFaceBehaviour::TargetPointOffset() {
    BabyPuppet::Puppet* puppet = GetPuppet();
    if (!puppet)
        return {0, 0};
    return OffsetFor(static_cast<int>(puppet->Mood), puppet->PanicLevel, Engine::Time::Now());
}

}  // namespace Pudlet::Dress
