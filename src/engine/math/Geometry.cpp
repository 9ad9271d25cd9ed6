/*
 * Builds planes, casts rays at them and refits axis-aligned boxes, which are kept as centre and
 * half size.
 */
#include "engine/math/Geometry.h"

namespace Engine {

Plane Plane::Through(Vector3 point, Vector3 normal) {
    normal = normal.Normalized();
    return {normal, -Vector3::Dot(normal, point)};
}

std::optional<float> Plane::Raycast(const Ray& ray) const {
    // A parallel ray divides by 0; the infinity or NaN then counts as no hit.
    const float along = -DistanceTo(ray.origin) / Vector3::Dot(normal, ray.direction);
    return along >= 0 && std::isfinite(along) ? std::optional(along) : std::nullopt;
}

void Bounds::Encapsulate(Vector3 point) {
    *this = FromCorners(Vector3::Min(Min(), point), Vector3::Max(Max(), point));
}

Bounds Bounds::Transformed(const Matrix4x4& matrix) const {
    Bounds result{matrix.MultiplyPoint(center), {}};
    // Absolute values stop opposite terms cancelling: extents (1, 2, 0) turned 90 degrees about z
    // become (2, 1, 0).
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            result.extents[row] += std::abs(matrix(row, column) * extents[column]);
    }
    return result;
}

} // namespace Engine
