/*
 * Computes easing curves as functions that keep no state between calls. In the Penner functions t
 * is the elapsed time, b the start value, c the total change and d the duration, so the result
 * runs from b at t = 0 to b + c at t = d; d must not be zero. They do not clamp t, whereas Linear
 * takes two end values and a clamped fraction. Many in-out curves rescale time to 0 to 2 and join
 * two half-height pieces at b + c / 2.
 */
#include "foundation/math/easing.h"

#include <cmath>

#include "platform/math/math.h"

namespace KavoEasing {
namespace {

constexpr float PI = 3.1415927410125732f;
constexpr float HALF_PI = 1.5707963705062866f;
constexpr float TWO_PI = 6.2831854820251465f;
/// How near a value counts as the special value that asks for a default or an end point.
constexpr float APPROXIMATELY = 0.0001f;
constexpr float BACK_OVERSHOOT = 1.70158f;
constexpr float BACK_IN_OUT_FACTOR = 1.525f;
constexpr float ELASTIC_PERIOD = 0.3f;          // of the duration
constexpr float ELASTIC_IN_OUT_PERIOD = 0.45f;  // of the duration
// This is 2.75 squared, so the first parabola reaches exactly 1 at BOUNCE_EDGE_1.
constexpr float BOUNCE_SPRING = 7.5625f;
constexpr float BOUNCE_EDGE_1 = 1.0f / 2.75f;
constexpr float BOUNCE_EDGE_2 = 2.0f / 2.75f;
constexpr float BOUNCE_EDGE_3 = 2.5f / 2.75f;

bool Approximately(float a, float b) {
    // The tolerance is absolute, so its weight depends on the unit of the values compared.
    return std::fabs(b - a) < APPROXIMATELY;
}

float Pow(float t, int n) {
    float result = 1.0f;
    // Multiplying keeps the sign of a negative base when n is odd, which PowerOut and PowerInOut
    // rely on.
    for (int i = 0; i < n; ++i)
        result *= t;
    return result;
}

// The power curves, t^n: in, its mirror out, and half of each for in-out. Past the ends an odd power's mirror keeps
// climbing and an even power's turns back, as each has always been written.
float PowerIn(float t, float b, float c, float d, int n) {
    return c * Pow(t / d, n) + b;
}

float PowerOut(float t, float b, float c, float d, int n) {
    // The base runs from -1 to 0, so p is negative for odd n and positive for even n, hence the
    // two forms below. Halfway, n = 3 gives 1 - 0.125 = 0.875 of c and n = 4 gives 1 - 0.0625 =
    // 0.9375.
    float p = Pow(t / d - 1.0f, n);
    return n % 2 != 0 ? c * (p + 1.0f) + b : -c * (p - 1.0f) + b;
}

float PowerInOut(float t, float b, float c, float d, int n) {
    float u = t / (d * 0.5f);
    if (u < 1.0f)
        return c * 0.5f * Pow(u, n) + b;
    // At u = 1 both forms give half of c, so the halves meet. For n = 3 at three quarters of the
    // time, u is 1.5, p is -0.125 and the result is 0.9375 of c.
    float p = Pow(u - 2.0f, n);
    return n % 2 != 0 ? c * 0.5f * (p + 2.0f) + b : -c * 0.5f * (p - 2.0f) + b;
}

}  // namespace

// Polynomials

float Quadratic::PennerIn(float t, float b, float c, float d) {
    t /= d;
    return c * t * t + b;
}
float Quadratic::PennerOut(float t, float b, float c, float d) {
    t /= d;
    // Equals c * (1 - (1 - t)^2) + b: halfway, three quarters of the change is done.
    return -c * t * (t - 2.0f) + b;
}
float Quadratic::PennerInOut(float t, float b, float c, float d) {
    float u = t / (d * 0.5f);
    if (u < 1.0f)
        return c * 0.5f * u * u + b;
    // After this shift u runs from 0 to 1 over the second half, starting at half of c; at u = 0.5
    // the result is 0.875 of c.
    u -= 1.0f;
    return -c * 0.5f * (u * (u - 2.0f) - 1.0f) + b;
}

float Cubic::PennerIn(float t, float b, float c, float d) {
    return PowerIn(t, b, c, d, 3);
}
float Cubic::PennerOut(float t, float b, float c, float d) {
    return PowerOut(t, b, c, d, 3);
}
float Cubic::PennerInOut(float t, float b, float c, float d) {
    return PowerInOut(t, b, c, d, 3);
}

float Quartic::PennerIn(float t, float b, float c, float d) {
    return PowerIn(t, b, c, d, 4);
}
float Quartic::PennerOut(float t, float b, float c, float d) {
    return PowerOut(t, b, c, d, 4);
}
float Quartic::PennerInOut(float t, float b, float c, float d) {
    return PowerInOut(t, b, c, d, 4);
}

float Quintic::PennerIn(float t, float b, float c, float d) {
    return PowerIn(t, b, c, d, 5);
}
float Quintic::PennerOut(float t, float b, float c, float d) {
    return PowerOut(t, b, c, d, 5);
}
float Quintic::PennerInOut(float t, float b, float c, float d) {
    return PowerInOut(t, b, c, d, 5);
}

// Trigonometric and root curves

float Sine::PennerIn(float t, float b, float c, float d) {
    // The cosine falls from 1 to 0 over a quarter turn, so the curve starts flat: halfway it has
    // covered about 0.29 of c.
    return -c * std::cos(t / d * HALF_PI) + c + b;
}
float Sine::PennerOut(float t, float b, float c, float d) {
    return c * std::sin(t / d * HALF_PI) + b;
}
float Sine::PennerInOut(float t, float b, float c, float d) {
    return -c * 0.5f * (std::cos(PI * t / d) - 1.0f) + b;
}

float Circular::PennerIn(float t, float b, float c, float d) {
    t /= d;
    // The curve is a quarter circle. The root is real only while t / d stays within -1 to 1;
    // beyond that the result is NaN.
    return -c * (std::sqrt(1.0f - t * t) - 1.0f) + b;
}
float Circular::PennerOut(float t, float b, float c, float d) {
    t = t / d - 1.0f;
    return c * std::sqrt(1.0f - t * t) + b;
}
float Circular::PennerInOut(float t, float b, float c, float d) {
    float u = t / (d * 0.5f);
    if (u < 1.0f)
        return -c * 0.5f * (std::sqrt(1.0f - u * u) - 1.0f) + b;
    // The shift puts u between -1 and 0, where the root climbs from 0 to 1 and carries the curve
    // from half of c to all of it.
    u -= 2.0f;
    return c * 0.5f * (std::sqrt(1.0f - u * u) + 1.0f) + b;
}

// Exponential: the raw curve misses its ends by about 2^-10, so times near them snap to the end values.

float Exponential::PennerIn(float t, float b, float c, float d) {
    // Without this the curve would start c / 1024 above b. The tolerance is in the unit of t, not
    // a share of the duration.
    if (Approximately(t, 0.0f))
        return b;
    return c * std::exp2(10.0f * (t / d - 1.0f)) + b;
}
float Exponential::PennerOut(float t, float b, float c, float d) {
    if (Approximately(t, d))
        return b + c;
    return c * (1.0f - std::exp2(-10.0f * t / d)) + b;
}
float Exponential::PennerInOut(float t, float b, float c, float d) {
    if (Approximately(t, 0.0f))
        return b;
    if (Approximately(t, d))
        return b + c;
    // Both halves give half of c at u = 1, so only the two outer ends need snapping.
    float u = t / (d * 0.5f);
    if (u < 1.0f)
        return c * 0.5f * std::exp2(10.0f * (u - 1.0f)) + b;
    return c * 0.5f * (2.0f - std::exp2(-10.0f * (u - 1.0f))) + b;
}

// Bounce

float Bounce::PennerOut(float t, float b, float c, float d) {
    t /= d;
    // Four parabolas of equal steepness follow one another. Each later one is centred on its own
    // low point, at 0.75, 0.9375 and 0.984375 of c, and they meet at the full value. At t = 0.5
    // the second gives 7.5625 * 0.002066 + 0.75, about 0.766 of c.
    if (t < BOUNCE_EDGE_1)
        return c * (BOUNCE_SPRING * t * t) + b;
    if (t < BOUNCE_EDGE_2) {
        t -= 1.5f / 2.75f;
        return c * (BOUNCE_SPRING * t * t + 0.75f) + b;
    }
    if (t < BOUNCE_EDGE_3) {
        t -= 2.25f / 2.75f;
        return c * (BOUNCE_SPRING * t * t + 0.9375f) + b;
    }
    t -= 2.625f / 2.75f;
    return c * (BOUNCE_SPRING * t * t + 0.984375f) + b;
}
float Bounce::PennerIn(float t, float b, float c, float d) {
    // This is PennerOut run backwards and turned upside down. The inner call starts from 0 so that
    // b is added only once.
    return c - PennerOut(d - t, 0.0f, c, d) + b;
}
float Bounce::PennerInOut(float t, float b, float c, float d) {
    // Each half plays a whole curve at double speed and half height; the second starts from half
    // of c.
    if (t < d * 0.5f)
        return PennerIn(t * 2.0f, 0.0f, c, d) * 0.5f + b;
    return PennerOut(t * 2.0f - d, 0.0f, c, d) * 0.5f + c * 0.5f + b;
}

// Linear

float Linear::EaseIn(float a, float b, float t) {
    // Here a and b are both end values, not a start and a change. A fraction of 1.5 gives b, so
    // the result cannot pass either end.
    return a + (b - a) * Engine::Math::Clamp01(t);
}
Engine::Vector3 Linear::EaseIn(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
    return a + (b - a) * Engine::Math::Clamp01(t);
}

// Back

namespace {
float BackOvershoot(float s) {
    // An overshoot near zero asks for the default, so a curve with no overshoot cannot be
    // requested through s.
    return Approximately(s, 0.0f) ? BACK_OVERSHOOT : s;
}
}  // namespace

float Back::PennerIn(float t, float b, float c, float d, float s) {
    s = BackOvershoot(s);
    t /= d;
    // The bracket is negative while t < s / (s + 1), which pulls the value back past the start
    // first. With the default s the dip is about 10% of c, near t = 0.42.
    return c * t * t * ((s + 1.0f) * t - s) + b;
}
float Back::PennerOut(float t, float b, float c, float d, float s) {
    s = BackOvershoot(s);
    // With t between -1 and 0 this mirrors PennerIn, so the curve passes the end value and then
    // settles back on it.
    t = t / d - 1.0f;
    return c * (t * t * ((s + 1.0f) * t + s) + 1.0f) + b;
}
float Back::PennerInOut(float t, float b, float c, float d, float s) {
    // Each half has only half the height, so a larger s is needed to keep the default dip at about
    // 10% of c.
    s = BackOvershoot(s) * BACK_IN_OUT_FACTOR;
    float u = t / (d * 0.5f);
    if (u < 1.0f)
        return c * 0.5f * (u * u * ((s + 1.0f) * u - s)) + b;
    u -= 2.0f;
    return c * 0.5f * (u * u * ((s + 1.0f) * u + s) + 2.0f) + b;
}

// Elastic

namespace {

/// The amplitude and phase shift of an elastic curve, with the defaults filled in.
struct ElasticShape {
    float Amplitude;
    float Period;
    // Moves the sine so that amplitude times wave equals -c where the envelope is 1, which makes
    // the curve meet its end value, or its midpoint for in-out.
    float Shift;
};

ElasticShape ShapeElastic(float c, float amplitude, float period) {
    // The arcsine below needs c / amplitude within -1 to 1, so an amplitude smaller than the
    // change is replaced by c, with the matching quarter-period shift. With c = 10 and an
    // amplitude of 20, the arcsine of 0.5 gives a shift of a twelfth of the period.
    if (Approximately(amplitude, 0.0f) || std::fabs(c) > amplitude)
        return {c, period, period / 4.0f};
    return {amplitude, period, period / TWO_PI * std::asin(c / amplitude)};
}

}  // namespace

float Elastic::PennerIn(float t, float b, float c, float d, float amplitude, float period) {
    if (Approximately(t, 0.0f))
        return b;
    t /= d;
    // The start was compared in time units, but the end is compared after dividing, so this
    // tolerance is a share of the duration.
    if (Approximately(t, 1.0f))
        return b + c;
    // The period is in the unit of d, which is why the sine below multiplies t by d again.
    if (Approximately(period, 0.0f))
        period = d * ELASTIC_PERIOD;
    ElasticShape shape = ShapeElastic(c, amplitude, period);
    t -= 1.0f;
    return b - shape.Amplitude * std::exp2(10.0f * t) * std::sin((t * d - shape.Shift) * TWO_PI / shape.Period);
}
float Elastic::PennerOut(float t, float b, float c, float d, float amplitude, float period) {
    if (Approximately(t, 0.0f))
        return b;
    t /= d;
    if (Approximately(t, 1.0f))
        return b + c;
    if (Approximately(period, 0.0f))
        period = d * ELASTIC_PERIOD;
    ElasticShape shape = ShapeElastic(c, amplitude, period);
    // The envelope halves with every tenth of the duration, so the swings around b + c die out.
    return b + c + shape.Amplitude * std::exp2(-10.0f * t) * std::sin((t * d - shape.Shift) * TWO_PI / shape.Period);
}
float Elastic::PennerInOut(float t, float b, float c, float d, float amplitude, float period) {
    if (Approximately(t, 0.0f))
        return b;
    t /= d * 0.5f;
    // Time now counts half durations, so the end is at 2.
    if (Approximately(t, 2.0f))
        return b + c;
    if (Approximately(period, 0.0f))
        period = d * ELASTIC_IN_OUT_PERIOD;
    ElasticShape shape = ShapeElastic(c, amplitude, period);
    bool firstHalf = t < 1.0f;
    // Centred on the middle: the envelope grows up to t = 0 and shrinks after it. There amplitude
    // times wave is -c, so both branches give b + c / 2.
    t -= 1.0f;
    float wave = std::sin((t * d - shape.Shift) * TWO_PI / shape.Period);
    if (firstHalf)
        return b - 0.5f * shape.Amplitude * std::exp2(10.0f * t) * wave;
    return b + c + 0.5f * shape.Amplitude * std::exp2(-10.0f * t) * wave;
}

}  // namespace KavoEasing
