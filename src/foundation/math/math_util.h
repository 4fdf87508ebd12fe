#pragma once

#include "platform/math/types.h"

namespace KavoUtils {

/// A point in the plane by its distance and angle.
struct Polar {
    float Radius = 0;
    float Theta = 0;  // radians, counter-clockwise from +x
};

/// A point in space by its distance and two angles.
struct Spherical {
    float Radius = 0;
    float Theta = 0;  // radians, azimuth in the x-y plane from +x
    float Phi = 0;    // radians, from +z
};

/// Angle and period wrapping, signed angles, polar and spherical forms, Bezier curves and the Gaussian density.
namespace MathUtil {

/// The float nearest the square root of two pi.
constexpr float SQRT_TWO_PI = 2.5066282749176025f;

/// t wrapped into (shift - P/2, shift + P/2], P being the magnitude of period.
float WrappedPeriodic(float t, float period, float shift = 0.0f);
/// Degrees in (-180, 180].
float WrappedAngle(float degrees);
/// Degrees in (0, 360]: zero reads as a full turn.
float PositiveAngle(float degrees);
/// Degrees between two vectors, negative when the turn runs against positiveAxis; 0 when they are parallel or
/// opposite, since their cross product vanishes.
float SignedAngle(const Engine::Vector3& from, const Engine::Vector3& to,
                  const Engine::Vector3& positiveAxis = {0.0f, 0.0f, 1.0f});

Engine::Vector2 PolarToCartesian(const Polar& polar);
Polar CartesianToPolar(const Engine::Vector2& cartesian);
Engine::Vector3 SphericalToCartesian(float radius, float theta, float phi);
Engine::Vector3 SphericalToCartesian(const Spherical& spherical);
Spherical CartesianToSpherical(const Engine::Vector3& cartesian);

/// Bezier points and the cubic's tangent; t is not clamped.
Engine::Vector3 Bezier(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2, float t);
Engine::Vector3 Bezier(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                       const Engine::Vector3& p3, float t);
Engine::Vector3 BezierTangent(const Engine::Vector3& p0, const Engine::Vector3& p1, const Engine::Vector3& p2,
                              const Engine::Vector3& p3, float t);

/// The standard normal density, and the normal density of any mean and spread.
float Gaussian01(float x);
float Gaussian(float mean, float standardDeviation, float x);

/// -1 or +1 with equal chance; never 0.
float RandomSign();

}  // namespace MathUtil
}  // namespace KavoUtils
