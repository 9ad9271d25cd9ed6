#pragma once

#include "engine/math/Geometry.h"

namespace Engine {

/// The space that a camera sees.
class Frustum {
public:
    explicit Frustum(const Matrix4x4& viewProjection) {
        for (int axis = 0; axis < 3; ++axis) {
            m_planes[axis * 2] = viewProjection.Row(3) + viewProjection.Row(axis);
            m_planes[axis * 2 + 1] = viewProjection.Row(3) - viewProjection.Row(axis);
        }
    }

    /// May also be true for a box just outside an edge.
    bool Touches(const Bounds& box) const {
        return std::ranges::none_of(m_planes, [&](Vector4 plane) {
            const Vector3 reach = Vector3::Max(plane.XYZ(), -plane.XYZ());
            return Vector4::Dot(plane, {box.center, 1}) + Vector3::Dot(reach, box.extents) < 0;
        });
    }

private:
    /// Facing inwards.
    std::array<Vector4, 6> m_planes;
};

} // namespace Engine
