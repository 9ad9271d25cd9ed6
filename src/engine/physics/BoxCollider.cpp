/*
 * Finds where a ray enters a turned and scaled box. The ray is brought into the box's axes, where
 * each axis gives a distance at which the ray passes the near face and one for the far face. The
 * ray is inside from the last entry to the first exit, if that span exists.
 */
#include "engine/physics/BoxCollider.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {
const RegisterType<BoxCollider, Collider> registered("BoxCollider");
}

void BoxCollider::Describe(TypeBuilder<BoxCollider>& type) {
    type.Field<&BoxCollider::size>("size");
}

// Along the box's own axes but at world scale, so that a box scaled flat can still be hit.
std::optional<Collider::Entry> BoxCollider::Intersect(const Ray& ray) const {
    const Transform& transform = GetTransform();
    const Quaternion toBox = transform.Rotation().Inverse();
    // Only moved and turned, never scaled, so distances along the ray stay in world units.
    const Vector3 origin = toBox * (ray.origin - transform.TransformPoint(center));
    const Vector3 direction = toBox * ray.direction;
    const Vector3 extents = Vector3::Scale(size, transform.LossyScale()) / 2;

    Entry entry{-kAnyDistance, {}};
    float exit = kAnyDistance;
    for (int axis = 0; axis < 3; ++axis) {
        // A ray parallel to these faces cannot be divided by its direction: it either misses
        // outright or leaves this axis without a say.
        if (direction[axis] == 0) {
            if (std::abs(origin[axis]) > std::abs(extents[axis]))
                return std::nullopt;
            continue;
        }
        // From -3 in direction 1 with extent 1, the far face is 1, the exit 4, the entry 2 and the
        // normal -1. The copied sign also overrides that of a mirrored scale.
        const float farFace = std::copysign(extents[axis], direction[axis]);
        exit = std::min(exit, (farFace - origin[axis]) / direction[axis]);
        if (const float distance = (-farFace - origin[axis]) / direction[axis]; distance > entry.distance) {
            entry = {distance, {}};
            entry.normal[axis] = direction[axis] > 0 ? -1 : 1;
        }
    }
    // The entry may still be negative, for a start inside the box or beyond it; Collider::Raycast
    // turns that down.
    if (entry.distance > exit)
        return std::nullopt;
    return Entry{entry.distance, transform.Rotation() * entry.normal};
}

} // namespace Engine
