/*
 * Wraps angles and converts coordinates, evaluates Bezier curves and normal densities, and draws a
 * random sign, in free functions that keep no state of their own. Both angle wrappers are the same
 * periodic wrap about a different centre. The vector angle comes out in degrees, while the polar
 * and spherical conversions work in radians.
 */
#include "foundation/math/math_util.h"

#include <cmath>

#include "platform/device/random.h"
#include "platform/math/math.h"

namespace KavoUtils::MathUtil {

using Engine::Vector2;
using Engine::Vector3;

float WrappedPeriodic(float t, float period, float shift) {
    // fmod keeps the sign of its dividend, so r lies strictly between -p and p and one correction
    // by a whole period is enough. With period 360 and no shift, 270 becomes -90, and -180 becomes
    // 180 because the lower bound is excluded.
    float p = std::fabs(period);
    float r = std::fmod(t - shift, p);
    if (r <= -p * 0.5f)
        r += p;
    else if (r > p * 0.5f)
        r -= p;
    return r + shift;
}

float WrappedAngle(float degrees) {
    return WrappedPeriodic(degrees, 360.0f, 0.0f);
}

float PositiveAngle(float degrees) {
    // For 0 the remainder is -180, which is lifted to 180 and comes out as 360 once the shift is
    // added back.
    return WrappedPeriodic(degrees, 360.0f, 180.0f);
}

float SignedAngle(const Vector3& from, const Vector3& to, const Vector3& positiveAxis) {
    Vector3 normal = glm::cross(from, to);
    if (glm::dot(normal, normal) == 0.0f)
        return 0.0f;
    float angle = Engine::Math::Angle(from, to);
    return glm::dot(normal, positiveAxis) < 0.0f ? -angle : angle;
}

Vector2 PolarToCartesian(const Polar& polar) {
    return {polar.Radius * std::cos(polar.Theta), polar.Radius * std::sin(polar.Theta)};
}

Polar CartesianToPolar(const Vector2& cartesian) {
    return {glm::length(cartesian), std::atan2(cartesian.y, cartesian.x)};
}

Vector3 SphericalToCartesian(float radius, float theta, float phi) {
    float planar = radius * std::sin(phi);
    return {planar * std::cos(theta), planar * std::sin(theta), radius * std::cos(phi)};
}

Vector3 SphericalToCartesian(const Spherical& spherical) {
    return SphericalToCartesian(spherical.Radius, spherical.Theta, spherical.Phi);
}

Spherical CartesianToSpherical(const Vector3& cartesian) {
    float radius = glm::length(cartesian);
    return {radius, std::atan2(cartesian.y, cartesian.x), std::acos(cartesian.z / radius)};
}

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, float t) {
    float u = 1.0f - t;
    return u * u * p0 + 2.0f * u * t * p1 + t * t * p2;
}

Vector3 Bezier(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float u = 1.0f - t;
    return u * u * u * p0 + 3.0f * u * u * t * p1 + 3.0f * u * t * t * p2 + t * t * t * p3;
}

Vector3 BezierTangent(const Vector3& p0, const Vector3& p1, const Vector3& p2, const Vector3& p3, float t) {
    float u = 1.0f - t;
    // The four weights sum to zero, so moving all points together leaves the tangent unchanged. At
    // t = 0 it is 3 * (p1 - p0).
    return -3.0f * u * u * p0 + (3.0f * u * u - 6.0f * u * t) * p1 + (6.0f * u * t - 3.0f * t * t) * p2 +
           3.0f * t * t * p3;
}

float Gaussian01(float x) {
    return std::exp(-x * x * 0.5f) / SQRT_TWO_PI;
}

float Gaussian(float mean, float standardDeviation, float x) {
    // Dividing again by the deviation keeps the area under the widened curve at 1.
    return Gaussian01((x - mean) / standardDeviation) / standardDeviation;
}

float RandomSign() {
    return Engine::Random::Range(0, 2) == 0 ? 1.0f : -1.0f;
}

}  // namespace KavoUtils::MathUtil
