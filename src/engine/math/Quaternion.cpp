/*
 * Makes, blends and takes apart rotations, using GLM for the trigonometry and interpolation.
 * Inputs without a direction or length fall back to the identity, and results built from several
 * floating-point steps are normalised again before they are returned.
 */
#include "engine/math/Quaternion.h"

#include <glm/gtc/quaternion.hpp>

namespace Engine {
namespace {

// The constructor takes w first, while Quaternion stores it last; FromGlm must undo the same
// reordering.
glm::quat ToGlm(Quaternion q) {
    return {q.w, q.x, q.y, q.z};
}

Quaternion FromGlm(glm::quat q) {
    return {q.x, q.y, q.z, q.w};
}

// Rounding noise just below 0 would otherwise read as 359.99999.
float PositiveDegrees(double radians) {
    const auto degrees = static_cast<float>(glm::degrees(radians));
    // So -90 becomes 270, while -0.00001 becomes 0.
    return degrees < -1e-4f ? degrees + 360 : std::max(0.0f, degrees);
}

} // namespace

Quaternion Quaternion::Euler(Vector3 angles) {
    return AngleAxis(angles.y, Vector3::Up()) * AngleAxis(angles.x, Vector3::Right()) *
           AngleAxis(angles.z, Vector3::Forward());
}

Quaternion Quaternion::AngleAxis(float angle, Vector3 axis) {
    axis = axis.Normalized();
    if (axis == Vector3())
        return {};
    return FromGlm(glm::angleAxis(angle * Math::kDegToRad, glm::vec3(axis.x, axis.y, axis.z)));
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
    const Vector3 z = forward.Normalized();
    const Vector3 x = Vector3::Cross(up.Normalized(), z).Normalized();
    // No sideways axis exists when `up` is parallel to `forward` or either has no length. The
    // fallback picks some roll, and gives the identity when z is zero too.
    if (x == Vector3())
        return FromToRotation(Vector3::Forward(), z);
    const Vector3 y = Vector3::Cross(z, x);
    return FromGlm(glm::quat_cast(glm::mat3(x.x, x.y, x.z, y.x, y.y, y.z, z.x, z.y, z.z)));
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
    from = from.Normalized();
    to = to.Normalized();
    if (from == Vector3() || to == Vector3())
        return {};
    const float cosine = Vector3::Dot(from, to);
    Vector3 axis = Vector3::Cross(from, to);
    // Nearly opposite directions leave both the cross product and 1 + cosine close to 0, too
    // little to normalise reliably. A half turn about any perpendicular axis does, and
    // OrthoNormalize finds one.
    if (cosine < -0.999999f) {
        Vector3::OrthoNormalize(from, axis);
        return AngleAxis(180, axis);
    }
    // These parts are the half-angle quaternion times a common factor, which normalising removes.
    // For a right angle the axis has length 1 and w is 1, so w ends as 0.7071, the cosine of 45
    // degrees.
    return Quaternion{axis.x, axis.y, axis.z, 1 + cosine}.Normalized();
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
    t = Math::Clamp01(t);
    // A quaternion and its negative are the same rotation, so a negative dot product flips b to
    // take the shorter arc.
    return FromGlm(ToGlm(a) * (1 - t) + ToGlm(b) * (Dot(a, b) < 0 ? -t : t)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
    return SlerpUnclamped(a, b, Math::Clamp01(t));
}

Quaternion Quaternion::SlerpUnclamped(Quaternion a, Quaternion b, float t) {
    return FromGlm(glm::slerp(ToGlm(a), ToGlm(b), t)).Normalized();
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
    // The absolute value treats q and -q as equal, and the cap keeps rounding from pushing acos
    // outside its domain.
    const float cosine = std::min(std::abs(Dot(a, b)), 1.0f);
    return cosine > 0.999999f ? 0 : std::acos(cosine) * 2 * Math::kRadToDeg;
}

Vector3 Quaternion::EulerAngles() const {
    const glm::dmat3 m = glm::mat3_cast(glm::normalize(glm::dquat(w, x, y, z)));
    // GLM indexes the column first, so m[2] is the rotated forward axis and this is its horizontal
    // length. Looking 30 degrees up gives a pitch of -30, reported as 330.
    const double level = std::hypot(m[2][0], m[2][2]);
    const float pitch = PositiveDegrees(std::atan2(-m[2][1], level));
    // Looking straight up or down, yaw and roll turn about one axis; yaw takes all of it.
    if (level < 1e-4)
        return {pitch, PositiveDegrees(std::atan2(-m[0][2], m[0][0])), 0};
    return {pitch, PositiveDegrees(std::atan2(m[2][0], m[2][2])),
            PositiveDegrees(std::atan2(m[0][1], m[1][1]))};
}

void Quaternion::ToAngleAxis(float& angle, Vector3& axis) const {
    const Vector3 imaginary(x, y, z);
    const float sine = imaginary.Magnitude();
    // The sine is not negative, so the angle lies between 0 and 360.
    angle = 2 * std::atan2(sine, w) * Math::kRadToDeg;
    axis = sine > 1e-8f ? imaginary / sine : Vector3::Right();
}

Quaternion Quaternion::Normalized() const {
    const float length = std::sqrt(Dot(*this, *this));
    return length > 1e-12f && std::isfinite(length)
               ? Quaternion{x / length, y / length, z / length, w / length}
               : Quaternion();
}

} // namespace Engine
