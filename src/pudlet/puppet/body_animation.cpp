/*
 * Stores authored body motion as curves and turns a progress of 0 to 1 into an amount for one
 * motion of one part. Evaluate spreads progress over the curve's own key times, then maps the
 * curve value from the measured key range onto the amount range. That key range is a cache, so
 * RefreshKeyRange has to run after the keys change and before Evaluate; Create and OnLoaded do so.
 */
#include "pudlet/puppet/body_animation.h"

#include <cmath>
#include <limits>

namespace Pudlet::BabyPuppet {

ENGINE_REGISTER(BodyAnimationCurve, "Pudlet.BabyPuppet.BodyAnimationCurve");
ENGINE_REGISTER(BodyAnimation, "Pudlet.BabyPuppet.BodyAnimation");

void BodyAnimationCurve::Describe(Engine::Schema<BodyAnimationCurve>& schema) {
    schema.Field("PartKey", &BodyAnimationCurve::PartKey);
    schema.Field("MotionKey", &BodyAnimationCurve::MotionKey);
    schema.Field("Curve", &BodyAnimationCurve::Curve);
    schema.Field("MinKeyAmount", &BodyAnimationCurve::MinKeyAmount);
    schema.Field("MaxKeyAmount", &BodyAnimationCurve::MaxKeyAmount);
}

BodyAnimationCurve BodyAnimationCurve::Create(BodyPartKey part, BodyPartMotionKey motion) {
    BodyAnimationCurve curve;
    curve.PartKey = part;
    curve.MotionKey = motion;
    curve.Curve = Engine::AnimationCurve({Engine::Keyframe{0.0f, 0.0f, 0.0f, 0.0f}});
    curve.MinKeyAmount = 0;
    curve.MaxKeyAmount = 1;
    curve.RefreshKeyRange();
    return curve;
}

// Starts from an inverted infinite range, so a curve without keys leaves a difference of minus
// infinity, which ValueRange and Evaluate test for.
void BodyAnimationCurve::RefreshKeyRange() {
    m_MinKeyValue = std::numeric_limits<float>::infinity();
    m_MaxKeyValue = -std::numeric_limits<float>::infinity();
    for (const Engine::Keyframe& key : Curve.Keys()) {
        m_MinKeyValue = std::min(m_MinKeyValue, key.Value);
        m_MaxKeyValue = std::max(m_MaxKeyValue, key.Value);
    }
}

float BodyAnimationCurve::ValueRange() const {
    float range = m_MaxKeyValue - m_MinKeyValue;
    return std::isinf(range) ? 0.0f : range;
}

float BodyAnimationCurve::LocalTime(float t) const {
    const auto& keys = Curve.Keys();
    if (keys.empty())
        return t;
    float first = keys.front().Time;
    float last = keys.back().Time;
    // Progress 0.5 over keys from 0.2 to 1.0 gives 0.6.
    return first + (last - first) * t;
}

float BodyAnimationCurve::Evaluate(float t) const {
    float range = m_MaxKeyValue - m_MinKeyValue;
    // A flat or empty curve has no range to divide by and yields the middle amount, which is 0.5
    // for a curve fresh from Create.
    if (std::isinf(range) || std::isnan(range) || range == 0.0f)
        return (MinKeyAmount + MaxKeyAmount) / 2.0f;
    float v = Curve.Evaluate(LocalTime(t));
    // With key values 2 to 6 and amounts -1 to 1, a value of 3 gives -1 + 0.25 * 2 = -0.5.
    return MinKeyAmount + (v - m_MinKeyValue) / range * AmountRange();
}

void BodyAnimation::Describe(Engine::Schema<BodyAnimation>& schema) {
    schema.Field("AlwaysBlend", &BodyAnimation::AlwaysBlend);
    schema.Field("IsLoop", &BodyAnimation::IsLoop);
    schema.Field("Duration", &BodyAnimation::Duration);
    schema.Field("Curves", &BodyAnimation::Curves);
}

// Does not measure the curve, so pass one whose key range is current.
void BodyAnimation::AddCurve(BodyAnimationCurve curve) {
    Curves.push_back(std::move(curve));
}

void BodyAnimation::RemoveCurve(size_t index) {
    if (index < Curves.size())
        Curves.erase(Curves.begin() + static_cast<std::ptrdiff_t>(index));
}

void BodyAnimation::OnLoaded() {
    for (BodyAnimationCurve& curve : Curves)
        curve.RefreshKeyRange();
}

}  // namespace Pudlet::BabyPuppet
