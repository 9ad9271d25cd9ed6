/*
 * Measures, blends and splits three-dimensional vectors, with a fallback wherever a zero vector
 * leaves no direction to work with.
 */
#include "engine/math/Vector.h"

#include "engine/math/Quaternion.h"

#include <limits>

namespace Engine {

float Vector3::Angle(Vector3 a, Vector3 b) {
    const float lengths = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (lengths < 1e-15f)
        return 0;
    // Rounding can push the quotient just past 1, where acos would give NaN.
    const double cosine = Math::Clamp(Dot(a, b) / lengths, -1, 1);
    return static_cast<float>(std::acos(cosine)) * Math::kRadToDeg;
}

Vector3 Vector3::Slerp(Vector3 a, Vector3 b, float t) {
    // A zero vector has no direction to turn, so the components are blended instead.
    if (a == Vector3() || b == Vector3())
        return Math::Lerp(a, b, t);
    const Quaternion turn = Quaternion::Slerp({}, Quaternion::FromToRotation(a, b), t);
    return turn * a.Normalized() * Math::Lerp(a.Magnitude(), b.Magnitude(), t);
}

Vector3 Vector3::Project(Vector3 v, Vector3 normal) {
    const float squared = normal.SqrMagnitude();
    return squared < std::numeric_limits<float>::denorm_min() ? Vector3() : normal * Dot(v, normal) / squared;
}

Vector3 Vector3::ProjectOnPlane(Vector3 v, Vector3 normal) {
    return v - Project(v, normal);
}

void Vector3::OrthoNormalize(Vector3& normal, Vector3& tangent) {
    normal = normal.Normalized();
    if (normal == Vector3())
        normal = Right();
    tangent = ProjectOnPlane(tangent, normal).Normalized();
    // A tangent along the normal vanishes in the projection. The replacement is crossed from an
    // axis well away from the normal, so it cannot vanish as well.
    if (tangent == Vector3())
        tangent = Cross(normal, std::abs(normal.x) < 0.7f ? Right() : Up()).Normalized();
}

} // namespace Engine
