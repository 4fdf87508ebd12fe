/*
 * Checks the math helpers against known values, against each other in round trips and, for the
 * curve tangent, against a measured slope.
 */
#include <gtest/gtest.h>

#include "foundation/math/math_util.h"

using namespace KavoUtils;

TEST(MathUtil, WrapsAnglesIntoHalfOpenRanges) {
    struct Case {
        float degrees, wrapped, positive;
    };
    // The wrapped range is (-180, 180] and the positive one (0, 360], so -180 becomes 180 and 0
    // becomes 360.
    const Case cases[] = {
        {180, 180, 180}, {-180, 180, 180}, {540, 180, 180}, {360, 0, 360}, {0, 0, 360}, {-0.001f, -0.001f, 359.999f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(MathUtil::WrappedAngle(c.degrees), c.wrapped) << c.degrees;
        EXPECT_NEAR(MathUtil::PositiveAngle(c.degrees), c.positive, 1e-4f) << c.degrees;
    }
    // The sign of the period is ignored. The result lies within half a period of zero: 7 - 2 * 4 =
    // -1.
    EXPECT_FLOAT_EQ(MathUtil::WrappedPeriodic(7.0f, -4.0f), MathUtil::WrappedPeriodic(7.0f, 4.0f));
    EXPECT_FLOAT_EQ(MathUtil::WrappedPeriodic(7.0f, 4.0f), -1.0f);
}

TEST(MathUtil, SignedAngleIsZeroForParallelAndOppositeVectors) {
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle({1, 0, 0}, {2, 0, 0}), 0.0f);
    // Opposite vectors have no turning direction, so the answer is 0 and not 180.
    EXPECT_FLOAT_EQ(MathUtil::SignedAngle({1, 0, 0}, {-1, 0, 0}), 0.0f);
    EXPECT_NEAR(MathUtil::SignedAngle({1, 0, 0}, {0, 1, 0}), 90.0f, 1e-4f);
    EXPECT_NEAR(MathUtil::SignedAngle({1, 0, 0}, {0, -1, 0}), -90.0f, 1e-4f);
}

TEST(MathUtil, ConversionsRoundTrip) {
    Engine::Vector2 point = MathUtil::PolarToCartesian({2.0f, 1.0f});
    Polar back = MathUtil::CartesianToPolar(point);
    EXPECT_NEAR(back.Radius, 2.0f, 1e-5f);
    EXPECT_NEAR(back.Theta, 1.0f, 1e-5f);
    // The two angles differ so that swapping them on the way back would show.
    Engine::Vector3 p = MathUtil::SphericalToCartesian(3.0f, 0.5f, 1.0f);
    Spherical s = MathUtil::CartesianToSpherical(p);
    EXPECT_NEAR(s.Radius, 3.0f, 1e-5f);
    EXPECT_NEAR(s.Theta, 0.5f, 1e-5f);
    EXPECT_NEAR(s.Phi, 1.0f, 1e-5f);
}

TEST(MathUtil, BezierPassesItsEndsAndTangentMatchesSlope) {
    Engine::Vector3 p0{0, 0, 0}, p1{1, 2, 0}, p2{3, 2, 0}, p3{4, 0, 0};
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, p3, 0.0f), p0);
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, p3, 1.0f), p3);
    EXPECT_EQ(MathUtil::Bezier(p0, p1, p2, 1.0f), p2);
    // The step each way for a central difference, whose error shrinks with its square.
    constexpr float H = 1e-3f;
    Engine::Vector3 slope =
        (MathUtil::Bezier(p0, p1, p2, p3, 0.3f + H) - MathUtil::Bezier(p0, p1, p2, p3, 0.3f - H)) / (2.0f * H);
    Engine::Vector3 tangent = MathUtil::BezierTangent(p0, p1, p2, p3, 0.3f);
    EXPECT_NEAR(tangent.x, slope.x, 1e-2f);
    EXPECT_NEAR(tangent.y, slope.y, 1e-2f);
}

TEST(MathUtil, GaussianAndRandomSign) {
    EXPECT_NEAR(MathUtil::Gaussian01(0.0f), 0.398942f, 1e-6f);
    // At the mean of 2 with deviation 0.5 the peak is 0.398942 / 0.5.
    EXPECT_NEAR(MathUtil::Gaussian(2.0f, 0.5f, 2.0f), 0.797885f, 1e-5f);
    bool sawPlus = false, sawMinus = false;
    // With even odds, 100 draws miss one sign with a chance of 2^-99, so the test does not
    // flicker.
    for (int i = 0; i < 100; ++i) {
        float sign = MathUtil::RandomSign();
        ASSERT_TRUE(sign == 1.0f || sign == -1.0f);
        (sign > 0 ? sawPlus : sawMinus) = true;
    }
    EXPECT_TRUE(sawPlus && sawMinus);
}
