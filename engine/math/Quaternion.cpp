/*
 * Builds, reads and blends rotations held as quaternions. The builders take degrees and return
 * unit quaternions, while EulerAngles, ToAngleAxis and Angle lead back to degrees. Trigonometry
 * runs in double and narrows to float in the result. Degenerate input, such as a zero axis or a
 * zero direction, gives identity instead of a division by zero. Since q and -q are the same
 * rotation, the blends flip one input where needed to take the short way round.
 */
#include "engine/math/Quaternion.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kDegToRadD = 3.14159265358979323846 / 180.0;
constexpr double kRadToDegD = 180.0 / 3.14159265358979323846;

// Wraps degrees into [0, 360). The float cast can round 359.99999... up to 360,
// which would break the half-open range, so that case becomes 0.
float WrapDegrees(double degrees) {
    // fmod keeps the sign of its input, so -90 stays -90 here and becomes 270 below.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0.0) wrapped += 360.0;
    float result = static_cast<float>(wrapped);
    return result >= 360.0f ? 0.0f : result;
}

// The three vectors must be at right angles and of unit length. Each branch finds one component
// from the diagonal and divides by a multiple of it to get the others, so the tests choose a
// component well away from zero.
Quaternion FromMatrixColumns(Vector3 right, Vector3 up, Vector3 forward) {
    double m00 = right.x, m10 = right.y, m20 = right.z;
    double m01 = up.x, m11 = up.y, m21 = up.z;
    double m02 = forward.x, m12 = forward.y, m22 = forward.z;
    double trace = m00 + m11 + m22;
    double qx, qy, qz, qw;
    if (trace > 0.0) {
        // Here s is 4 * qw: identity has trace 3, so s is 4 and qw is 1.
        double s = std::sqrt(trace + 1.0) * 2.0;
        qw = s / 4.0;
        qx = (m21 - m12) / s;
        qy = (m02 - m20) / s;
        qz = (m10 - m01) / s;
    } else if (m00 > m11 && m00 > m22) {
        // Here s is 4 * qx. A half turn about x has diagonal (1, -1, -1), so s is 4, qx is 1 and
        // qw is 0.
        double s = std::sqrt(1.0 + m00 - m11 - m22) * 2.0;
        qw = (m21 - m12) / s;
        qx = s / 4.0;
        qy = (m01 + m10) / s;
        qz = (m02 + m20) / s;
    } else if (m11 > m22) {
        double s = std::sqrt(1.0 + m11 - m00 - m22) * 2.0;
        qw = (m02 - m20) / s;
        qx = (m01 + m10) / s;
        qy = s / 4.0;
        qz = (m12 + m21) / s;
    } else {
        double s = std::sqrt(1.0 + m22 - m00 - m11) * 2.0;
        qw = (m10 - m01) / s;
        qx = (m02 + m20) / s;
        qy = (m12 + m21) / s;
        qz = s / 4.0;
    }
    return Quaternion(static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz),
                      static_cast<float>(qw))
        .Normalized();
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
    // A quaternion holds half the angle: Euler(0, 0, 90) gives z and w of about 0.7071.
    double hx = xDegrees * kDegToRadD * 0.5;
    double hy = yDegrees * kDegToRadD * 0.5;
    double hz = zDegrees * kDegToRadD * 0.5;
    double sx = std::sin(hx), cx = std::cos(hx);
    double sy = std::sin(hy), cy = std::cos(hy);
    double sz = std::sin(hz), cz = std::cos(hz);
    // qy * qx * qz, expanded: z is applied first, then x, then y.
    double qw = cy * cx * cz + sy * sx * sz;
    double qx = cy * sx * cz + sy * cx * sz;
    double qy = sy * cx * cz - cy * sx * sz;
    double qz = cy * cx * sz - sy * sx * cz;
    return {static_cast<float>(qx), static_cast<float>(qy), static_cast<float>(qz), static_cast<float>(qw)};
}

Quaternion Quaternion::AngleAxis(float angleDegrees, Vector3 axis) {
    double length = std::sqrt(double(axis.x) * axis.x + double(axis.y) * axis.y + double(axis.z) * axis.z);
    if (length < 1e-12) return Identity();
    double half = angleDegrees * kDegToRadD * 0.5;
    double s = std::sin(half) / length;
    return {static_cast<float>(axis.x * s), static_cast<float>(axis.y * s), static_cast<float>(axis.z * s),
            static_cast<float>(std::cos(half))};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    Vector3 f = from.Normalized();
    Vector3 t = to.Normalized();
    if (f == Vector3::Zero() || t == Vector3::Zero()) return Identity();
    float d = Vector3::Dot(f, t);
    if (d >= 1.0f - 1e-6f) return Identity();
    if (d <= -1.0f + 1e-6f) {
        // Opposite directions: any axis at right angles will do.
        Vector3 axis = Vector3::Cross(Vector3::Right(), f);
        // The first cross product vanishes when f lies along x; crossing with up cannot vanish
        // then.
        if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
        return AngleAxis(180.0f, axis);
    }
    Vector3 c = Vector3::Cross(f, t);
    // The cross product has length sin(angle) and w is 1 + cos(angle), which is the wanted
    // quaternion scaled by 2 cos(angle / 2); normalising removes the scale. From +x to +y this is
    // (0, 0, 1, 1) before scaling, a 90 degree turn about z.
    return Quaternion(c.x, c.y, c.z, 1.0f + d).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    Vector3 f = forward.Normalized();
    if (f == Vector3::Zero()) return Identity();
    Vector3 right = Vector3::Cross(up, f);
    // With up zero or along f there is no right vector to normalise, so up is left out.
    if (right.SqrMagnitude() < 1e-10f) return FromToRotation(Vector3::Forward(), f);
    right = right.Normalized();
    Vector3 trueUp = Vector3::Cross(f, right);
    return FromMatrixColumns(right, trueUp, f);
}

Vector3 Quaternion::EulerAngles() const {
    Quaternion q = Normalized();
    double qx = q.x, qy = q.y, qz = q.z, qw = q.w;
    // Rotation matrix R = Ry * Rx * Rz; sin(x) sits in -R12.
    double sinX = 2.0 * (qw * qx - qy * qz);
    double ex, ey, ez;
    // This test also keeps asin below away from inputs that rounding has pushed past 1.
    if (std::fabs(sinX) > 0.999999) {
        // Looking straight up or down: y and z turn about the same axis, so put it all in y.
        ex = std::copysign(90.0, sinX);
        ey = std::atan2(-2.0 * (qx * qz - qw * qy), 1.0 - 2.0 * (qy * qy + qz * qz)) * kRadToDegD;
        ez = 0.0;
    } else {
        ex = std::asin(sinX) * kRadToDegD;
        ey = std::atan2(2.0 * (qx * qz + qw * qy), 1.0 - 2.0 * (qx * qx + qy * qy)) * kRadToDegD;
        ez = std::atan2(2.0 * (qx * qy + qw * qz), 1.0 - 2.0 * (qx * qx + qz * qz)) * kRadToDegD;
    }
    return {WrapDegrees(ex), WrapDegrees(ey), WrapDegrees(ez)};
}

Quaternion Quaternion::Normalized() const {
    double length = std::sqrt(double(x) * x + double(y) * y + double(z) * z + double(w) * w);
    if (length < 1e-12) return Identity();
    return {static_cast<float>(x / length), static_cast<float>(y / length), static_cast<float>(z / length),
            static_cast<float>(w / length)};
}

void Quaternion::ToAngleAxis(float& angleDegrees, Vector3& axis) const {
    Quaternion q = Normalized();
    // Choosing the sign with w >= 0 keeps the angle in 0..180: 270 degrees about +z reads as 90
    // about -z.
    if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
    double s = std::sqrt(double(q.x) * q.x + double(q.y) * q.y + double(q.z) * q.z);
    if (s < 1e-9) {
        angleDegrees = 0.0f;
        axis = Vector3::Right();
        return;
    }
    angleDegrees = static_cast<float>(2.0 * std::atan2(s, double(q.w)) * kRadToDegD);
    axis = {static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)};
}

Quaternion Quaternion::Inverse(Quaternion q) {
    // Dividing by the squared length makes the result a true inverse for non-unit input too.
    float n = Dot(q, q);
    if (n <= 0.0f) return Identity();
    return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The angle of the difference rotation, read through atan2: acos of a dot
    // near 1 loses most of its digits for small angles.
    Quaternion d = Inverse(a.Normalized()) * b.Normalized();
    double s = std::sqrt(double(d.x) * d.x + double(d.y) * d.y + double(d.z) * d.z);
    // fabs makes q and -q measure as 0 degrees apart.
    return static_cast<float>(2.0 * std::atan2(s, std::fabs(double(d.w))) * kRadToDegD);
}

Quaternion Quaternion::LerpUnclamped(Quaternion a, Quaternion b, float t) {
    if (Dot(a, b) < 0.0f) b = {-b.x, -b.y, -b.z, -b.w};
    // A straight blend between unit quaternions leaves the unit sphere, so it is scaled back.
    return Quaternion(a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t,
                      a.w + (b.w - a.w) * t)
        .Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    return LerpUnclamped(a, b, Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    a = a.Normalized();
    b = b.Normalized();
    double d = Dot(a, b);
    if (d < 0.0) {
        b = {-b.x, -b.y, -b.z, -b.w};
        d = -d;
    }
    // Near-equal inputs make sinTheta almost zero, and the divisions below would lose their
    // precision.
    if (d > 0.9995) return LerpUnclamped(a, b, t);
    double theta = std::acos(std::min(d, 1.0));
    double sinTheta = std::sin(theta);
    double wa = std::sin((1.0 - t) * theta) / sinTheta;
    double wb = std::sin(t * theta) / sinTheta;
    return Quaternion(static_cast<float>(a.x * wa + b.x * wb), static_cast<float>(a.y * wa + b.y * wb),
                      static_cast<float>(a.z * wa + b.z * wb), static_cast<float>(a.w * wa + b.w * wb))
        .Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Clamp01(t));
}

Quaternion Quaternion::RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
    float angle = Angle(from, to);
    // Returning to itself avoids a division by zero and leaves no rounding on arrival. Otherwise,
    // rotations 90 degrees apart with a limit of 30 give t = 1/3.
    if (angle == 0.0f || maxDegrees >= angle) return to;
    return SlerpUnclamped(from, to, maxDegrees / angle);
}

bool Quaternion::Approximately(Quaternion a, Quaternion b, float maxDegrees) {
    return Angle(a, b) <= maxDegrees;
}

// The product is not normalised, so rounding in a long chain of products can drift from unit
// length.
Quaternion operator*(Quaternion a, Quaternion b) {
    return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}

// q must have unit length. For 90 degrees about z and v = (1, 0, 0), uv is (0, 0.7071, 0) and uuv
// is (-0.5, 0, 0), so the result is (0, 1, 0).
Vector3 operator*(Quaternion q, Vector3 v) {
    // v + 2w (u x v) + 2 u x (u x v), with u the vector part.
    Vector3 u{q.x, q.y, q.z};
    Vector3 uv = Vector3::Cross(u, v);
    Vector3 uuv = Vector3::Cross(u, uv);
    return v + uv * (2.0f * q.w) + uuv * 2.0f;
}

bool operator==(Quaternion a, Quaternion b) {
    // For unit input the dot is the cosine of half the angle between the two, so rotations up to
    // about 0.16 degrees apart compare equal. Approximately takes its own limit and ignores the
    // sign.
    return Quaternion::Dot(a, b) > 1.0f - 1e-6f;
}

}  // namespace engine
