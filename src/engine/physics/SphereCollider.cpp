/*
 * Finds where a ray enters a sphere, by going to the ray's closest point to the centre and back by
 * half the chord.
 */
#include "engine/physics/SphereCollider.h"

#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {
const RegisterType<SphereCollider, Collider> registered("SphereCollider");
}

void SphereCollider::Describe(TypeBuilder<SphereCollider>& type) {
    type.Field<&SphereCollider::radius>("radius");
}

std::optional<Collider::Entry> SphereCollider::Intersect(const Ray& ray) const {
    const Vector3 scale = GetTransform().LossyScale();
    const float worldRadius = radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    const Vector3 worldCenter = GetTransform().TransformPoint(center);
    // A length along the ray only because its direction is a unit vector. With the centre 5 ahead
    // and 3 aside and a radius of 5, the half chord is 4 and the entry lies at 1.
    const float toClosest = Vector3::Dot(worldCenter - ray.origin, ray.direction);
    const float halfChordSquared =
        worldRadius * worldRadius - (ray.At(toClosest) - worldCenter).SqrMagnitude();
    // A ray that just touches the sphere gives 0 and still counts as a hit.
    if (halfChordSquared < 0)
        return std::nullopt;
    const float distance = toClosest - std::sqrt(halfChordSquared);
    return Entry{distance, (ray.At(distance) - worldCenter).Normalized()};
}

} // namespace Engine
