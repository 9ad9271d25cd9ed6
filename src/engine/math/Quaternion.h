#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// A rotation; the identity by default. `a * b` applies b first. Angles are degrees.
struct Quaternion {
    float x = 0, y = 0, z = 0, w = 1;

    /// Applied about z, then x, then y.
    static Quaternion Euler(Vector3 angles);
    static Quaternion AngleAxis(float angle, Vector3 axis);
    /// Turns +z towards `forward`, with +y as near to `up` as it can be. The identity for no direction.
    static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());
    /// The shortest turn of one direction into another.
    static Quaternion FromToRotation(Vector3 from, Vector3 to);

    /// Both take the shorter arc and clamp t to [0, 1].
    static Quaternion Lerp(Quaternion a, Quaternion b, float t);
    static Quaternion Slerp(Quaternion a, Quaternion b, float t);
    static Quaternion SlerpUnclamped(Quaternion a, Quaternion b, float t);

    static float Angle(Quaternion a, Quaternion b);
    static constexpr float Dot(Quaternion a, Quaternion b) {
        return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
    }

    /// Each in [0, 360).
    Vector3 EulerAngles() const;
    void ToAngleAxis(float& angle, Vector3& axis) const;
    constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
    /// The identity for one without length.
    Quaternion Normalized() const;

    constexpr Quaternion operator*(Quaternion b) const {
        return {w * b.x + x * b.w + y * b.z - z * b.y, w * b.y + y * b.w + z * b.x - x * b.z,
                w * b.z + z * b.w + x * b.y - y * b.x, w * b.w - x * b.x - y * b.y - z * b.z};
    }

    constexpr Vector3 operator*(Vector3 v) const {
        const Vector3 twice = Vector3::Cross({x, y, z}, v) * 2;
        return v + twice * w + Vector3::Cross({x, y, z}, twice);
    }

    /// Component by component, with no tolerance: whether a rotation is still the one that was written.
    static constexpr bool Identical(Quaternion a, Quaternion b) {
        return a.x == b.x && a.y == b.y && a.z == b.z && a.w == b.w;
    }

    /// With a tolerance of about a sixth of a degree.
    constexpr bool operator==(const Quaternion& other) const { return Dot(*this, other) > 0.999999f; }
};

} // namespace Engine
