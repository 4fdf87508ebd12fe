/*
 * Adds growth, lift, drag and a lifetime to the splash particle by overriding the steps that its
 * base calls in each update. Size always eases toward TargetScale, so one rule serves both ends of
 * the bubble's life: Init sets the target to the drawn size, and expiry sets it to 0.
 */
#include "pudlet/activities/bath/tub_bubble.h"

#include "foundation/math/math_util.h"
#include "platform/core/time.h"
#include "platform/device/random.h"
#include "platform/math/math.h"
#include "platform/scene/schema.h"

namespace Pudlet::Bath {

ENGINE_REGISTER(TubBubble, "Pudlet.Bath.TubBubble");

void TubBubble::Describe(Engine::Schema<TubBubble>& schema) {
    schema.Base<TubSplashParticle>();
    schema.Field("Lift", &TubBubble::Lift);
    schema.Field("LiftDeviation", &TubBubble::LiftDeviation);
    schema.Field("Resistance", &TubBubble::Resistance);
    schema.Field("Duration", &TubBubble::Duration);
    schema.Field("DurationDeviation", &TubBubble::DurationDeviation);
}

void TubBubble::Init() {
    // Must come first: the base draws the size into BaseScale, which then becomes the target.
    TubSplashParticle::Init();
    TargetScale = BaseScale;
    BaseScale = 0;  // grows in
    float liftSign = KavoUtils::MathUtil::RandomSign();
    LiftStrength = Lift * (1 + liftSign * LiftDeviation * Engine::Random::Value());
    float durationSign = KavoUtils::MathUtil::RandomSign();
    LifeTime = Duration * (1 + durationSign * DurationDeviation * Engine::Random::Value());
    StartTime = Engine::Time::Now();
    // The base has already applied the full size, so without this the bubble would show at that
    // size until its first update.
    ApplyScale();
}

void TubBubble::UpdateBaseScale() {
    // Toward a target of 1 the size goes 0.2, 0.36, 0.488, by frames and not by seconds.
    BaseScale += (TargetScale - BaseScale) * ScaleResponse;
}

void TubBubble::UpdateScale() {
    UpdateBaseScale();
    TubSplashParticle::UpdateScale();
}

void TubBubble::ApplyLift() {
    Velocity.y += LiftStrength;
}

void TubBubble::ApplyResistance() {
    // The clamp keeps a resistance above 1 from reversing the motion. Without gravity, a lift of
    // 0.01 and a resistance of 0.1 settle at 0.09, as (0.09 + 0.01) * 0.9 = 0.09.
    Velocity *= Engine::Math::Clamp01(1 - Resistance);
}

void TubBubble::UpdatePosition() {
    ApplyLift();
    ApplyResistance();
    TubSplashParticle::UpdatePosition();
}

bool TubBubble::IsExpired() const {
    return Engine::Time::Now() - StartTime > LifeTime;
}

// Replaces the base's floor test, so a bubble ends by age alone. Shrinking by a fifth per frame,
// one of size 1 takes about 21 frames to pass the vanishing size.
void TubBubble::UpdateRepool() {
    if (!IsExpired())
        return;
    TargetScale = 0;
    if (BaseScale < VANISHED_SCALE)
        Repool();
}

}  // namespace Pudlet::Bath
