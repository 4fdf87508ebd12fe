/*
 * Provides smoothing, interpolation, vector, rotation and matrix helpers as free functions that
 * keep no state of their own; the smoothing functions carry theirs in the caller's velocity. The
 * Vector2 and Vector3 overloads of damping, stepping and angle share one template each. Degenerate
 * input gets a defined answer instead of a division by zero: Normalize returns zero for a tiny
 * vector, and the rotation builders test for that zero and return the identity. Angles are in
 * degrees at the interface and radians inside.
 */
#include "platform/math/math.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

namespace Engine::Math {

// Moves current towards target like a critically damped spring. The caller must keep velocity
// between calls and pass it back, since it is both read and updated; resetting it each frame would
// lose the smooth start and stop.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    // Keeps omega finite when smoothTime is zero or negative.
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    // Limits speed by chasing a nearer target. From 0 to 100 with maxSpeed 10 and smoothTime 0.5,
    // change is cut from -100 to -5 and the working target becomes 5. The real target stays in
    // originalTo for the overshoot test.
    change = Clamp(change, -maxChange, maxChange);
    target = current - change;
    float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Never overshoot the target.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : 0.0f;
    }
    return output;
}

// Restates the target relative to current before damping. If the difference from 350 to 10 is 20,
// it damps towards 370, and the result is not wrapped back.
float SmoothDampAngle(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    target = current + DeltaAngle(current, target);
    return SmoothDamp(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

// The scalar SmoothDamp for vectors. The speed limit applies to the length of the change, not to
// each axis, so limiting it keeps the direction.
template <class V>
static V SmoothDampVector(V current, V target, V& velocity, float smoothTime, float maxSpeed, float deltaTime) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * deltaTime;
    float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    V change = current - target;
    V originalTo = target;
    float maxChange = maxSpeed * smoothTime;
    change = ClampMagnitude(change, maxChange);
    target = current - change;
    V temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    V output = target + (change + temp) * exp;
    // Positive once the output has gone past the target along the line of travel; it then lands on
    // the target and stops.
    if (glm::dot(originalTo - current, output - originalTo) > 0.0f) {
        output = originalTo;
        velocity = deltaTime > 0.0f ? (output - originalTo) / deltaTime : V(0.0f);
    }
    return output;
}

Vector2 SmoothDamp(Vector2 current, Vector2 target, Vector2& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

Vector3 SmoothDamp(Vector3 current, Vector3 target, Vector3& velocity, float smoothTime, float maxSpeed,
                   float deltaTime) {
    return SmoothDampVector(current, target, velocity, smoothTime, maxSpeed, deltaTime);
}

// Vectors of length 1e-5 or less give exactly zero, which callers can compare against to detect a
// missing direction.
Vector2 Normalize(Vector2 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector2(0.0f);
}

Vector3 Normalize(Vector3 v) {
    float length = glm::length(v);
    return length > 1e-5f ? v / length : Vector3(0.0f);
}

Vector2 Lerp(Vector2 a, Vector2 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Vector3 Lerp(Vector3 a, Vector3 b, float t) {
    return a + (b - a) * Clamp01(t);
}

Color Lerp(const Color& a, const Color& b, float t) {
    return a + (b - a) * Clamp01(t);
}

template <class V>
static V MoveTowardsVector(V current, V target, float maxDistance) {
    V delta = target - current;
    float distance = glm::length(delta);
    // Returning target itself makes arrival exact, with no rounding left over. The zero test
    // matters when maxDistance is negative: the first test then fails even at distance 0, and the
    // division below would be by zero.
    if (distance <= maxDistance || distance == 0.0f)
        return target;
    return current + delta / distance * maxDistance;
}

Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}

Vector3 MoveTowards(Vector3 current, Vector3 target, float maxDistance) {
    return MoveTowardsVector(current, target, maxDistance);
}

// Scales the whole vector, so direction is kept: (3, 4) limited to 2.5 becomes (1.5, 2).
Vector2 ClampMagnitude(Vector2 v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

Vector3 ClampMagnitude(Vector3 v, float maxLength) {
    float length = glm::length(v);
    return length > maxLength && length > 0.0f ? v * (maxLength / length) : v;
}

template <class V>
static float AngleBetween(V from, V to) {
    float denominator = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
    if (denominator < 1e-15f)
        return 0.0f;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos returns NaN,
    // hence the clamp. The result lies in 0..180.
    return std::acos(Clamp(glm::dot(from, to) / denominator, -1.0f, 1.0f)) * RAD_TO_DEG;
}

float Angle(Vector2 from, Vector2 to) {
    return AngleBetween(from, to);
}

float Angle(Vector3 from, Vector3 to) {
    return AngleBetween(from, to);
}

float SignedAngle(Vector2 from, Vector2 to) {
    // The z of the cross product, positive when to lies counterclockwise of from with y up: (1, 0)
    // to (0, 1) gives +90.
    float sign = Sign(from.x * to.y - from.y * to.x);
    return Angle(from, to) * sign;
}

Quaternion Euler(const Vector3& degrees) {
    Quaternion qx = glm::angleAxis(degrees.x * DEG_TO_RAD, Vector3(1, 0, 0));
    Quaternion qy = glm::angleAxis(degrees.y * DEG_TO_RAD, Vector3(0, 1, 0));
    Quaternion qz = glm::angleAxis(degrees.z * DEG_TO_RAD, Vector3(0, 0, 1));
    // Applied to a vector, this turns about z first, then x, then y. ToEuler takes apart this same
    // order, so the two must change together.
    return qy * qx * qz;
}

Vector3 ToEuler(const Quaternion& q) {
    glm::mat3 m = glm::mat3_cast(glm::normalize(q));
    // m[col][row]; the rotation is Ry * Rx * Rz.
    float sx = Clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sx);
    float y, z;
    if (std::fabs(sx) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Near x = ±90 the y and z turns act about the same axis and only their combination can be
        // recovered. It all goes to y, with z set to 0: Euler(90, 30, 10) comes back as (90, 20,
        // 0).
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {WrapDegrees(x * RAD_TO_DEG), WrapDegrees(y * RAD_TO_DEG), WrapDegrees(z * RAD_TO_DEG)};
}

// The axis may have any length; a zero axis gives the identity. Quaternion's constructor takes w
// first.
Quaternion AngleAxis(float degrees, const Vector3& axis) {
    Vector3 n = Normalize(axis);
    if (n == Vector3(0.0f))
        return Quaternion(1, 0, 0, 0);
    return glm::angleAxis(degrees * DEG_TO_RAD, n);
}

// Turns +Z onto forward and +Y as near to up as it can. Up need not be perpendicular to forward,
// because the true up is rebuilt from forward and right. A zero forward gives the identity.
Quaternion LookRotation(const Vector3& forward, const Vector3& up) {
    Vector3 f = Normalize(forward);
    if (f == Vector3(0.0f))
        return Quaternion(1, 0, 0, 0);
    Vector3 right = glm::cross(up, f);
    if (glm::dot(right, right) < 1e-12f) {
        // Up runs along forward: pick any perpendicular so the result stays finite.
        Vector3 other = std::fabs(f.x) < 0.9f ? Vector3(1, 0, 0) : Vector3(0, 1, 0);
        right = glm::cross(other, f);
    }
    right = glm::normalize(right);
    Vector3 u = glm::cross(f, right);
    glm::mat3 basis(right, u, f);
    return glm::normalize(glm::quat_cast(basis));
}

Quaternion FromToRotation(const Vector3& from, const Vector3& to) {
    Vector3 a = Normalize(from);
    Vector3 b = Normalize(to);
    if (a == Vector3(0.0f) || b == Vector3(0.0f))
        return Quaternion(1, 0, 0, 0);
    float d = glm::dot(a, b);
    // For opposite directions the formula at the end shrinks to a zero quaternion, so a half turn
    // about some perpendicular axis is used instead. The second cross product covers a lying along
    // x.
    if (d < -0.999999f) {
        Vector3 axis = glm::cross(Vector3(1, 0, 0), a);
        if (glm::dot(axis, axis) < 1e-12f)
            axis = glm::cross(Vector3(0, 1, 0), a);
        return glm::angleAxis(PI, glm::normalize(axis));
    }
    Vector3 axis = glm::cross(a, b);
    // Normalising (1 + cos, cross) gives the half-angle quaternion without trigonometry: x to y
    // yields (1, 0, 0, 1), which becomes 90 degrees about z.
    return glm::normalize(Quaternion(1.0f + d, axis.x, axis.y, axis.z));
}

Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

float Angle(const Quaternion& a, const Quaternion& b) {
    // q and -q are the same rotation, so the sign is dropped. The dot is the cosine of half the
    // angle, hence the doubling below. Differences under about 0.16 degrees read as 0, which makes
    // RotateTowards finish on its target.
    float d = std::fmin(std::fabs(glm::dot(a, b)), 1.0f);
    return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * 2.0f * RAD_TO_DEG;
}

Quaternion RotateTowards(const Quaternion& from, const Quaternion& to, float maxDegrees) {
    float angle = Angle(from, to);
    if (angle == 0.0f)
        return to;
    // The share of the turn allowed: 30 degrees out of 90 gives a third.
    return glm::slerp(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Matrix4 Ortho(float left, float right, float bottom, float top, float near, float far) {
    return glm::ortho(left, right, bottom, top, near, far);
}

Matrix4 TRS(const Vector3& position, const Quaternion& rotation, const Vector3& scale) {
    glm::mat3 r = glm::mat3_cast(rotation);
    Matrix4 m(1.0f);
    // Scaling the columns applies scale before rotation, along the object's own axes. The rotation
    // must be of unit length, as it is not normalised here.
    for (int c = 0; c < 3; ++c)
        for (int row = 0; row < 3; ++row)
            m[c][row] = r[c][row] * scale[c];
    m[3] = Vector4(position, 1.0f);
    return m;
}

Matrix4 SafeInverse(const Matrix4& m) {
    float det = glm::determinant(m);
    if (std::fabs(det) > 1e-30f && std::isfinite(det))
        return glm::inverse(m);
    // A flattened axis: invert what remains by the pseudo-inverse of the 3x3 part.
    glm::mat3 a(m);
    glm::mat3 at = glm::transpose(a);
    glm::mat3 ata = at * a;
    // An axis scaled to zero leaves a zero on the diagonal; putting 1 there lets the matrix
    // invert, and the matching zero row in at keeps that axis at 0. Scale (2, 0, 4) inverts to
    // (0.5, 0, 0.25).
    for (int i = 0; i < 3; ++i)
        if (ata[i][i] == 0.0f)
            ata[i][i] = 1.0f;
    glm::mat3 pinv = glm::inverse(ata) * at;
    for (int c = 0; c < 3; ++c)
        for (int r = 0; r < 3; ++r)
            if (!std::isfinite(pinv[c][r]))
                pinv[c][r] = 0.0f;
    Matrix4 out(pinv);
    // Undoes the translation after the inverse scale and rotation: x = 6 under scale 2 becomes -3.
    // This takes the bottom row of m to be 0, 0, 0, 1.
    out[3] = Vector4(-(pinv * Vector3(m[3])), 1.0f);
    return out;
}

}  // namespace Engine::Math
