#pragma once
#include "engine/math/Vector.h"

namespace engine {

/// A rotation, stored as a unit quaternion. Angles in the API are degrees.
/// Euler angles apply z first, then x, then y (roll, pitch, then yaw), so
/// Euler(0, 0, a) is a 2D counter-clockwise turn of a degrees.
/// Plain value; == is true when two rotations are within rounding of each other.
struct Quaternion {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;
    float w = 1.0f;

    constexpr Quaternion() = default;
    constexpr Quaternion(float xValue, float yValue, float zValue, float wValue)
        : x(xValue), y(yValue), z(zValue), w(wValue) {}

    static constexpr Quaternion Identity() { return {0.0f, 0.0f, 0.0f, 1.0f}; }

    /// Rotation by z degrees about z, then x about x, then y about y.
    static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
    static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
    /// Rotation of angleDegrees about axis (any length but zero; zero gives identity).
    static Quaternion AngleAxis(float angleDegrees, Vector3 axis);
    /// Rotation that turns +z to forward and +y as close to up as it can.
    /// A zero forward gives identity; a forward along up picks another up.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// Smallest rotation that turns direction from onto direction to.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Euler angles in degrees, each in [0, 360); Euler(EulerAngles()) gives back this rotation.
    Vector3 EulerAngles() const;
    Quaternion Normalized() const;
    /// Angle in degrees and unit axis of this rotation; identity gives 0 and +x.
    void ToAngleAxis(float& angleDegrees, Vector3& axis) const;

    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }
    /// Opposite rotation (the conjugate over the squared length).
    static Quaternion Inverse(Quaternion q);
    /// Angle between two rotations in degrees, 0..180.
    static float Angle(Quaternion a, Quaternion b);
    /// Normalised straight-line blend the short way round; t clamped to 0..1.
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion LerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Constant-speed blend the short way round; t clamped to 0..1.
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);
    /// Turns from towards to by at most maxDegrees, never past it.
    static Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);
    /// True when a and b rotate alike within maxDegrees (q and -q count as alike).
    static bool Approximately(Quaternion a, Quaternion b, float maxDegrees = 1e-3f);
};

/// a * b applies b first, then a.
Quaternion operator*(Quaternion a, Quaternion b);
/// Rotates a vector.
Vector3 operator*(Quaternion q, Vector3 v);
/// Same rotation within rounding (dot above 1 - 1e-6); q and -q are not equal here.
bool operator==(Quaternion a, Quaternion b);
inline bool operator!=(Quaternion a, Quaternion b) {
    return !(a == b);
}

}  // namespace engine
