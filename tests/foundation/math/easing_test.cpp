/*
 * Checks the easing curves through the numbers they give at their ends, at the middle and, where
 * it matters, beyond the end. A shared template runs the common rules over eleven curve types; the
 * later tests pin what sets single curves apart, such as clamping, overshoot and default
 * arguments.
 */
#include <gtest/gtest.h>

#include "foundation/math/easing.h"

using namespace KavoEasing;

namespace {

// A curve is a type with static functions, so it is passed as a template argument; the name is
// there to tell failures apart.
template <class Curve>
void ExpectEnds(const char* name) {
    EXPECT_NEAR(Curve::EaseIn(2.0f, 5.0f, 0.0f), 2.0f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseIn(2.0f, 5.0f, 1.0f), 5.0f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseOut(2.0f, 5.0f, 0.0f), 2.0f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseOut(2.0f, 5.0f, 1.0f), 5.0f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseInOut(2.0f, 5.0f, 0.0f), 2.0f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseInOut(2.0f, 5.0f, 0.5f), 3.5f, 1e-5f) << name;
    EXPECT_NEAR(Curve::EaseInOut(2.0f, 5.0f, 1.0f), 5.0f, 1e-5f) << name;
    Engine::Vector3 v = Curve::EaseInOut(Engine::Vector3(0, 0, 0), Engine::Vector3(2, 4, 6), 0.5f);
    EXPECT_NEAR(v.y, 2.0f, 1e-5f) << name;
}

}  // namespace

TEST(Easing, EveryCurveStartsAtAEndsAtBAndCrossesTheMiddle) {
    ExpectEnds<Linear>("Linear");
    ExpectEnds<Quadratic>("Quadratic");
    ExpectEnds<Cubic>("Cubic");
    ExpectEnds<Quartic>("Quartic");
    ExpectEnds<Quintic>("Quintic");
    ExpectEnds<Sine>("Sine");
    ExpectEnds<Circular>("Circular");
    ExpectEnds<Exponential>("Exponential");
    ExpectEnds<Back>("Back");
    ExpectEnds<Bounce>("Bounce");
    ExpectEnds<Elastic>("Elastic");
}

TEST(Easing, OnlyLinearClamps) {
    EXPECT_FLOAT_EQ(Linear::EaseIn(0.0f, 10.0f, 1.5f), 10.0f);
    // Unclamped, 10 * 1.5 * 1.5 = 22.5. EaseInOut mirrors its first half: 2 * 0.25 * 0.25 = 0.125,
    // and 1 - 0.125 = 0.875.
    EXPECT_FLOAT_EQ(Quadratic::EaseIn(0.0f, 10.0f, 1.5f), 22.5f);
    EXPECT_FLOAT_EQ(Quadratic::EaseInOut(0.0f, 1.0f, 0.25f), 0.125f);
    EXPECT_FLOAT_EQ(Quadratic::EaseInOut(0.0f, 1.0f, 0.75f), 0.875f);
}

TEST(Easing, PastTheEndOddPowersClimbOnAndEvenPowersTurnBack) {
    struct Case {
        const char* Name;
        // The pointer types also pick the float overload over the Vector3 one.
        float (*Out)(float, float, float);
        float (*InOut)(float, float, float);
        float OutAt1_5;     // 1 + 0.5^n for odd n, 1 - 0.5^n for even
        float InOutAt1_25;  // half of the same, from the middle
    };
    for (const Case& c : {Case{"Cubic", &Cubic::EaseOut, &Cubic::EaseInOut, 1.125f, 1.0625f},
                          Case{"Quartic", &Quartic::EaseOut, &Quartic::EaseInOut, 0.9375f, 0.96875f},
                          Case{"Quintic", &Quintic::EaseOut, &Quintic::EaseInOut, 1.03125f, 1.015625f}}) {
        EXPECT_FLOAT_EQ(c.Out(0.0f, 1.0f, 1.5f), c.OutAt1_5) << c.Name;
        EXPECT_FLOAT_EQ(c.InOut(0.0f, 1.0f, 1.25f), c.InOutAt1_25) << c.Name;
    }
}

TEST(Easing, BackOvershootsAndTreatsNearZeroOvershootAsDefault) {
    EXPECT_GT(Back::EaseOut(0.0f, 1.0f, 0.8f), 1.0f);
    EXPECT_LT(Back::EaseIn(0.0f, 1.0f, 0.2f), 0.0f);
    // An overshoot of 0.00005 counts as zero and gives the default of 1.70158, while 3 is taken as
    // given.
    EXPECT_FLOAT_EQ(Back::EaseOut(0.0f, 1.0f, 0.6f, 0.00005f), Back::EaseOut(0.0f, 1.0f, 0.6f));
    EXPECT_FLOAT_EQ(Back::EaseOut(0.0f, 1.0f, 0.6f, 1.70158f), Back::EaseOut(0.0f, 1.0f, 0.6f));
    EXPECT_NE(Back::EaseOut(0.0f, 1.0f, 0.6f, 3.0f), Back::EaseOut(0.0f, 1.0f, 0.6f));
}

TEST(Easing, ExponentialAndElasticHitTheirEndsExactly) {
    // Compared exactly: the bare power 2^(10(t - 1)) is still 1/1024 at t = 0, which over a change
    // of 4 would give 3.0039. Values of t this near an end must snap to it.
    EXPECT_EQ(Exponential::EaseIn(3.0f, 7.0f, 0.00005f), 3.0f);
    EXPECT_EQ(Exponential::EaseOut(3.0f, 7.0f, 0.99995f), 7.0f);
    EXPECT_EQ(Exponential::EaseInOut(3.0f, 7.0f, 0.0f), 3.0f);
    EXPECT_EQ(Exponential::EaseInOut(3.0f, 7.0f, 1.0f), 7.0f);
    EXPECT_EQ(Elastic::EaseIn(3.0f, 7.0f, 0.0f), 3.0f);
    EXPECT_EQ(Elastic::EaseOut(3.0f, 7.0f, 1.0f), 7.0f);
    EXPECT_EQ(Elastic::EaseInOut(3.0f, 7.0f, 1.0f), 7.0f);
}

TEST(Easing, ElasticDefaultsArePeriodAndAmplitudeOfTheChange) {
    // The fourth argument is the amplitude, by default the change of 2, and the fifth the period,
    // 0.3 for EaseOut but 0.45 for EaseInOut.
    EXPECT_FLOAT_EQ(Elastic::EaseOut(0.0f, 2.0f, 0.37f), Elastic::EaseOut(0.0f, 2.0f, 0.37f, 2.0f, 0.3f));
    EXPECT_FLOAT_EQ(Elastic::EaseInOut(0.0f, 2.0f, 0.3f), Elastic::EaseInOut(0.0f, 2.0f, 0.3f, 2.0f, 0.45f));
    EXPECT_GT(Elastic::EaseOut(0.0f, 1.0f, 0.1f), 1.0f);  // springs past the end
}

TEST(Easing, BounceLandsOnItsEnds) {
    EXPECT_NEAR(Bounce::EaseOut(0.0f, 1.0f, 1.0f), 1.0f, 1e-6f);
    EXPECT_NEAR(Bounce::EaseOut(0.0f, 1.0f, 1.0f / 2.75f), 1.0f, 1e-5f);  // first touchdown
    EXPECT_NEAR(Bounce::EaseIn(0.0f, 1.0f, 0.0f), 0.0f, 1e-6f);
}
