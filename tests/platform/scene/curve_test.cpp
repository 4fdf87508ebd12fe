/*
 * Evaluates curves and gradients at times whose values can be worked out by hand, both between the
 * keys and beyond them.
 */
#include <gtest/gtest.h>

#include "platform/math/curve.h"

using namespace Engine;

TEST(AnimationCurve, HermiteSegmentsAndWrapModes) {
    AnimationCurve linear = AnimationCurve::Linear(0, 0, 2, 4);
    EXPECT_FLOAT_EQ(linear.Evaluate(1), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 4);
    linear.SetPostWrapMode(WrapMode::Loop);
    // The keys span 2 and the value is twice the time. Loop takes 3 back to 1, giving 2; PingPong
    // mirrors 3 to 1 and 3.5 to 0.5, giving 2 and 1.
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 2);
    linear.SetPostWrapMode(WrapMode::PingPong);
    EXPECT_FLOAT_EQ(linear.Evaluate(3), 2);
    EXPECT_FLOAT_EQ(linear.Evaluate(3.5f), 1);

    AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
    EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
    EXPECT_LT(ease.Evaluate(0.1f), 0.1f);  // slow out of the start
    EXPECT_EQ(AnimationCurve().Evaluate(5), 0);

    // An infinite tangent makes a step: the first key's value holds until the second key's time.
    AnimationCurve step({{0, 1, 0, INFINITY}, {1, 3, INFINITY, 0}});
    EXPECT_EQ(step.Evaluate(0.9f), 1);
}

TEST(Gradient, BlendsColourAndAlphaApartAndSteps) {
    Gradient gradient;
    // Alpha has keys of its own, falling from 1 to 0 by time 0.5, so the alpha of 1 inside the
    // colour keys plays no part.
    gradient.SetKeys({{{1, 0, 0, 1}, 0}, {{0, 0, 1, 1}, 1}}, {{1, 0}, {0, 0.5f}});
    Color middle = gradient.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(middle.r, 0.5f);
    EXPECT_FLOAT_EQ(middle.b, 0.5f);
    EXPECT_FLOAT_EQ(middle.a, 0.0f);
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).a, 0.5f);
    gradient.SetMode(Gradient::Mode::Fixed);
    // Fixed blends nothing and takes the key ahead, here the blue one at time 1.
    EXPECT_FLOAT_EQ(gradient.Evaluate(0.25f).b, 1.0f);
}
