#pragma once

#include "platform/math/types.h"

/// The standard easing curves. Each class offers EaseIn, EaseOut and EaseInOut from a to b over normalised
/// time t (0 gives a, 1 gives b), for floats and for vectors. Only Linear clamps t; the others extrapolate.
namespace KavoEasing {

/// The six public forms, built once from a curve's three Penner forms (t elapsed, b begin, c change,
/// d duration). Vector forms scale the whole difference by one factor of the unit curve.
template <class Curve>
class Easing {
public:
    static float EaseIn(float a, float b, float t) { return Curve::PennerIn(t, a, b - a, 1.0f); }
    static float EaseOut(float a, float b, float t) { return Curve::PennerOut(t, a, b - a, 1.0f); }
    static float EaseInOut(float a, float b, float t) { return Curve::PennerInOut(t, a, b - a, 1.0f); }
    static Engine::Vector3 EaseIn(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        return a + (b - a) * Curve::PennerIn(t, 0.0f, 1.0f, 1.0f);
    }
    static Engine::Vector3 EaseOut(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        return a + (b - a) * Curve::PennerOut(t, 0.0f, 1.0f, 1.0f);
    }
    static Engine::Vector3 EaseInOut(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        return a + (b - a) * Curve::PennerInOut(t, 0.0f, 1.0f, 1.0f);
    }
};

#define KAVO_EASING_CURVE(Name)                                       \
    class Name final : public Easing<Name> {                          \
        friend class Easing<Name>;                                    \
        static float PennerIn(float t, float b, float c, float d);    \
        static float PennerOut(float t, float b, float c, float d);   \
        static float PennerInOut(float t, float b, float c, float d); \
    }

KAVO_EASING_CURVE(Quadratic);
KAVO_EASING_CURVE(Cubic);
KAVO_EASING_CURVE(Quartic);
KAVO_EASING_CURVE(Quintic);
KAVO_EASING_CURVE(Sine);
KAVO_EASING_CURVE(Circular);
KAVO_EASING_CURVE(Exponential);
KAVO_EASING_CURVE(Bounce);

#undef KAVO_EASING_CURVE

/// A straight line, and the only curve that clamps t to [0, 1].
class Linear final {
public:
    static float EaseIn(float a, float b, float t);
    static float EaseOut(float a, float b, float t) { return EaseIn(a, b, t); }
    static float EaseInOut(float a, float b, float t) { return EaseIn(a, b, t); }
    static Engine::Vector3 EaseIn(const Engine::Vector3& a, const Engine::Vector3& b, float t);
    static Engine::Vector3 EaseOut(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        return EaseIn(a, b, t);
    }
    static Engine::Vector3 EaseInOut(const Engine::Vector3& a, const Engine::Vector3& b, float t) {
        return EaseIn(a, b, t);
    }

private:
    // The Penner forms, kept for completeness; the public forms clamp instead.
    static float PennerNone(float t, float b, float c, float d) { return c * t / d + b; }
    static float PennerIn(float t, float b, float c, float d) { return c * t / d + b; }
    static float PennerOut(float t, float b, float c, float d) { return c * t / d + b; }
    static float PennerInOut(float t, float b, float c, float d) { return c * t / d + b; }
};

/// Pulls back before it goes, or overshoots before it settles. An overshoot within 0.0001 of 0 means 1.70158.
class Back final : public Easing<Back> {
public:
    using Easing<Back>::EaseIn;
    using Easing<Back>::EaseOut;
    using Easing<Back>::EaseInOut;
    static float EaseIn(float a, float b, float t, float overshoot) { return PennerIn(t, a, b - a, 1.0f, overshoot); }
    static float EaseOut(float a, float b, float t, float overshoot) { return PennerOut(t, a, b - a, 1.0f, overshoot); }
    static float EaseInOut(float a, float b, float t, float overshoot) {
        return PennerInOut(t, a, b - a, 1.0f, overshoot);
    }
    static Engine::Vector3 EaseIn(const Engine::Vector3& a, const Engine::Vector3& b, float t, float overshoot) {
        return a + (b - a) * PennerIn(t, 0.0f, 1.0f, 1.0f, overshoot);
    }
    static Engine::Vector3 EaseOut(const Engine::Vector3& a, const Engine::Vector3& b, float t, float overshoot) {
        return a + (b - a) * PennerOut(t, 0.0f, 1.0f, 1.0f, overshoot);
    }
    static Engine::Vector3 EaseInOut(const Engine::Vector3& a, const Engine::Vector3& b, float t, float overshoot) {
        return a + (b - a) * PennerInOut(t, 0.0f, 1.0f, 1.0f, overshoot);
    }

private:
    friend class Easing<Back>;
    static float PennerIn(float t, float b, float c, float d, float s = 0.0f);
    static float PennerOut(float t, float b, float c, float d, float s = 0.0f);
    static float PennerInOut(float t, float b, float c, float d, float s = 0.0f);
};

/// Springs past its ends. An amplitude or period within 0.0001 of 0 takes the default (the change, and 0.3 or
/// 0.45 of the duration).
class Elastic final : public Easing<Elastic> {
public:
    using Easing<Elastic>::EaseIn;
    using Easing<Elastic>::EaseOut;
    using Easing<Elastic>::EaseInOut;
    static float EaseIn(float a, float b, float t, float amplitude, float period) {
        return PennerIn(t, a, b - a, 1.0f, amplitude, period);
    }
    static float EaseOut(float a, float b, float t, float amplitude, float period) {
        return PennerOut(t, a, b - a, 1.0f, amplitude, period);
    }
    static float EaseInOut(float a, float b, float t, float amplitude, float period) {
        return PennerInOut(t, a, b - a, 1.0f, amplitude, period);
    }
    static Engine::Vector3 EaseIn(const Engine::Vector3& a, const Engine::Vector3& b, float t, float amplitude,
                                  float period) {
        return a + (b - a) * PennerIn(t, 0.0f, 1.0f, 1.0f, amplitude, period);
    }
    static Engine::Vector3 EaseOut(const Engine::Vector3& a, const Engine::Vector3& b, float t, float amplitude,
                                   float period) {
        return a + (b - a) * PennerOut(t, 0.0f, 1.0f, 1.0f, amplitude, period);
    }
    static Engine::Vector3 EaseInOut(const Engine::Vector3& a, const Engine::Vector3& b, float t, float amplitude,
                                     float period) {
        return a + (b - a) * PennerInOut(t, 0.0f, 1.0f, 1.0f, amplitude, period);
    }

private:
    friend class Easing<Elastic>;
    static float PennerIn(float t, float b, float c, float d, float amplitude = 0.0f, float period = 0.0f);
    static float PennerOut(float t, float b, float c, float d, float amplitude = 0.0f, float period = 0.0f);
    static float PennerInOut(float t, float b, float c, float d, float amplitude = 0.0f, float period = 0.0f);
};

}  // namespace KavoEasing
