/*
 * Evaluates scalar keyframe curves and colour gradients, and describes their key types to the
 * schema. Both containers are sorted by time in their SetKeys, and both lookups depend on that
 * order. A curve query first folds an outside time back into the keyed range, then finds the two
 * keys around it and runs a cubic Hermite segment between them. A gradient query clamps time to
 * 0..1 and samples two independent key lists, one for colour and one for alpha. Evaluation changes
 * no state.
 */
#include "platform/math/curve.h"

#include <algorithm>
#include <cmath>

#include "platform/math/math.h"
#include "platform/scene/schema.h"

ENGINE_ENUM(Engine::WrapMode, {{"Clamp", Engine::WrapMode::Clamp},
                               {"Loop", Engine::WrapMode::Loop},
                               {"PingPong", Engine::WrapMode::PingPong}});
ENGINE_ENUM(Engine::Gradient::Mode,
            {{"Blend", Engine::Gradient::Mode::Blend}, {"Fixed", Engine::Gradient::Mode::Fixed}});

namespace Engine {

ENGINE_REGISTER(Keyframe, "Engine.Keyframe");
ENGINE_REGISTER(AnimationCurve, "Engine.AnimationCurve");
ENGINE_REGISTER(GradientColorKey, "Engine.GradientColorKey");
ENGINE_REGISTER(GradientAlphaKey, "Engine.GradientAlphaKey");
ENGINE_REGISTER(Gradient, "Engine.Gradient");

void Keyframe::Describe(Schema<Keyframe>& schema) {
    schema.Field("Time", &Keyframe::Time);
    schema.Field("Value", &Keyframe::Value);
    schema.Field("InTangent", &Keyframe::InTangent);
    schema.Field("OutTangent", &Keyframe::OutTangent);
}

// Keys are bound as a plain member, so they need to be in time order however they get there:
// Evaluate finds its segment by binary search.
void AnimationCurve::Describe(Schema<AnimationCurve>& schema) {
    schema.Field("Keys", &AnimationCurve::m_Keys);
    schema.Field("PreWrapMode", &AnimationCurve::m_PreWrap);
    schema.Field("PostWrapMode", &AnimationCurve::m_PostWrap);
}

void GradientColorKey::Describe(Schema<GradientColorKey>& schema) {
    // The schema name is "Color" although the member is called Value.
    schema.Field("Color", &GradientColorKey::Value);
    schema.Field("Time", &GradientColorKey::Time);
}

void GradientAlphaKey::Describe(Schema<GradientAlphaKey>& schema) {
    schema.Field("Alpha", &GradientAlphaKey::Alpha);
    schema.Field("Time", &GradientAlphaKey::Time);
}

void Gradient::Describe(Schema<Gradient>& schema) {
    schema.Field("ColorKeys", &Gradient::m_Colors);
    schema.Field("AlphaKeys", &Gradient::m_Alphas);
    schema.Field("Mode", &Gradient::m_Mode);
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) {
    SetKeys(std::move(keys));
}

// With the same slope leaving the first key and entering the last, the Hermite segment becomes a
// straight line: (0, 0) to (2, 10) gives slope 5, and time 0.5 reads 2.5. The outer tangents are 0
// because Evaluate never reads them. Equal times would divide by zero, so they take slope 0.
AnimationCurve AnimationCurve::Linear(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    float slope = timeEnd != timeStart ? (valueEnd - valueStart) / (timeEnd - timeStart) : 0.0f;
    return AnimationCurve({{timeStart, valueStart, 0, slope}, {timeEnd, valueEnd, slope, 0}});
}

AnimationCurve AnimationCurve::Constant(float timeStart, float timeEnd, float value) {
    return AnimationCurve({{timeStart, value, 0, 0}, {timeEnd, value, 0, 0}});
}

// Zero slopes at both ends reduce the segment to 3t² - 2t³, flat at each end. From 0 to 1, a
// quarter of the way through reads 0.15625.
AnimationCurve AnimationCurve::EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd) {
    return AnimationCurve({{timeStart, valueStart, 0, 0}, {timeEnd, valueEnd, 0, 0}});
}

void AnimationCurve::SetKeys(std::vector<Keyframe> keys) {
    m_Keys = std::move(keys);
    // Stable, because the order of keys sharing a time matters: from that time on, Evaluate starts
    // from the last of them, so a pair of equal times makes a jump.
    std::stable_sort(m_Keys.begin(), m_Keys.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.Time < b.Time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // The first key strictly later than the new one, so a key sharing its time with others goes in
    // after them and the list stays sorted without another sort.
    auto at = std::upper_bound(m_Keys.begin(), m_Keys.end(), key.Time,
                               [](float time, const Keyframe& k) { return time < k.Time; });
    return static_cast<int>(m_Keys.insert(at, key) - m_Keys.begin());
}

namespace {

// Folds a time from outside the keys back between start and end. Repeats are counted from the
// first key, not from zero: with keys from 1 to 3, time 3.5 passes on an offset of 2.5 and a
// length of 2, and start is added back afterwards.
float Wrap(float time, float start, float end, WrapMode mode) {
    float length = end - start;
    // Keys that all share one time leave no length to repeat over.
    if (length <= 0.0f)
        return start;
    switch (mode) {
        case WrapMode::Loop:
            return start + Math::Repeat(time - start, length);
        case WrapMode::PingPong:
            return start + Math::PingPong(time - start, length);
        default:
            return Math::Clamp(time, start, end);
    }
}

float Hermite(const Keyframe& a, const Keyframe& b, float time) {
    float span = b.Time - a.Time;
    if (span <= 0.0f)
        return a.Value;
    // A key with an infinite slope steps: the value holds until the next key.
    if (!std::isfinite(a.OutTangent) || !std::isfinite(b.InTangent))
        return a.Value;
    // Position within the segment, 0 at a and 1 at b. The four weights below belong to a's value,
    // a's slope, b's value and b's slope.
    float t = (time - a.Time) / span;
    float t2 = t * t;
    float t3 = t2 * t;
    float h00 = 2 * t3 - 3 * t2 + 1;
    float h10 = t3 - 2 * t2 + t;
    float h01 = -2 * t3 + 3 * t2;
    float h11 = t3 - t2;
    // Tangents are slopes per unit of time while t runs 0..1, so each is scaled by span. Without
    // that, the same slopes would bend long and short segments differently.
    return h00 * a.Value + h10 * span * a.OutTangent + h01 * b.Value + h11 * span * b.InTangent;
}

}  // namespace

float AnimationCurve::Evaluate(float time) const {
    if (m_Keys.empty())
        return 0.0f;
    if (m_Keys.size() == 1)
        return m_Keys.front().Value;
    float start = m_Keys.front().Time;
    float end = m_Keys.back().Time;
    // A time exactly on the first or last key is not wrapped, so a looping curve still reads its
    // last key's value at the end time.
    if (time < start)
        time = Wrap(time, start, end, m_PreWrap);
    else if (time > end)
        time = Wrap(time, start, end, m_PostWrap);
    auto next =
        std::upper_bound(m_Keys.begin(), m_Keys.end(), time, [](float t, const Keyframe& k) { return t < k.Time; });
    if (next == m_Keys.begin())
        return next->Value;
    // Reached at the end time itself, which is also where clamping puts later times.
    if (next == m_Keys.end())
        return m_Keys.back().Value;
    return Hermite(*(next - 1), *next, time);
}

// Replaces both lists, each sorted by itself; they need not match in length or times. An empty
// colour list evaluates as white and an empty alpha list as 1.
void Gradient::SetKeys(std::vector<GradientColorKey> colors, std::vector<GradientAlphaKey> alphas) {
    m_Colors = std::move(colors);
    m_Alphas = std::move(alphas);
    std::stable_sort(m_Colors.begin(), m_Colors.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
    std::stable_sort(m_Alphas.begin(), m_Alphas.end(), [](const auto& a, const auto& b) { return a.Time < b.Time; });
}

namespace {

// Blends (or, fixed, steps) between the keys either side of a time.
template <class Key, class Value, class Get>
Value Sample(const std::vector<Key>& keys, float time, bool fixed, Value fallback, const Get& get) {
    if (keys.empty())
        return fallback;
    // Times up to the first key hold its value, in either mode.
    if (time <= keys.front().Time)
        return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time <= keys[i].Time) {
            // Fixed mode takes the key that closes the interval, not the one that opens it: with
            // keys at 0, 0.5 and 1, time 0.3 reads the key at 0.5.
            if (fixed)
                return get(keys[i]);
            float span = keys[i].Time - keys[i - 1].Time;
            // Keys at 0.2 and 0.6 with time 0.3 give t = 0.25. Where two keys share a time, that
            // exact time reads the first of them and later times blend from the second.
            float t = span > 0 ? (time - keys[i - 1].Time) / span : 1.0f;
            return get(keys[i - 1]) + (get(keys[i]) - get(keys[i - 1])) * t;
        }
    }
    return get(keys.back());
}

}  // namespace

// Alpha comes from the alpha keys alone; the alpha held in a colour key's Value is dropped by the
// conversion to Vector3.
Color Gradient::Evaluate(float time) const {
    bool fixed = m_Mode == Mode::Fixed;
    time = Math::Clamp01(time);
    Vector3 rgb =
        Sample(m_Colors, time, fixed, Vector3(1.0f), [](const GradientColorKey& k) { return Vector3(k.Value); });
    float alpha = Sample(m_Alphas, time, fixed, 1.0f, [](const GradientAlphaKey& k) { return k.Alpha; });
    return {rgb, alpha};
}

}  // namespace Engine
