#pragma once

#include "engine/math/Matrix4x4.h"

#include <optional>

namespace Engine {

struct Ray {
    Vector3 origin;
    /// A unit vector.
    Vector3 direction = Vector3::Forward();

    constexpr Vector3 At(float distance) const { return origin + direction * distance; }
};

/// The points p with Dot(normal, p) + distance = 0.
struct Plane {
    Vector3 normal = Vector3::Up();
    float distance = 0;

    static Plane Through(Vector3 point, Vector3 normal);

    /// Positive on the normal's side.
    constexpr float DistanceTo(Vector3 point) const { return Vector3::Dot(normal, point) + distance; }
    /// How far along the ray the plane lies, if it lies ahead.
    std::optional<float> Raycast(const Ray& ray) const;
};

/// A box along the axes.
struct Bounds {
    Vector3 center;
    /// Half the size.
    Vector3 extents;

    static constexpr Bounds FromCorners(Vector3 min, Vector3 max) {
        return {(min + max) / 2, (max - min) / 2};
    }

    constexpr Vector3 Min() const { return center - extents; }
    constexpr Vector3 Max() const { return center + extents; }
    constexpr Vector3 Size() const { return extents * 2; }

    void Encapsulate(Vector3 point);
    /// The smallest box along the axes that holds this one after the transform.
    Bounds Transformed(const Matrix4x4& matrix) const;
};

} // namespace Engine
