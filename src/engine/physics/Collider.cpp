/*
 * Answers ray queries against one collider or all enabled ones. OnEnable and OnDisable maintain
 * the shared list that RaycastLayers walks, and Raycast does the checks common to all shapes
 * before and after the shape's own Intersect.
 */
#include "engine/physics/Collider.h"

#include "base/NeverDestroyed.h"
#include "engine/scene/types/RegisterType.h"

namespace Engine {
namespace {

const RegisterType<Collider, Behaviour> registered("Collider");

struct State {
    std::vector<Collider*> enabled;
};

} // namespace

void Collider::Describe(TypeBuilder<Collider>& type) {
    type.Field<&Collider::center>("center");
}

std::optional<RaycastHit> Collider::RaycastLayers(const Ray& ray, float maxDistance, int layerMask) {
    std::optional<RaycastHit> nearest;
    for (Collider* collider : NeverDestroyed<State>().enabled) {
        // The shift binds before the `&`, so this tests the layer's own bit: a mask of 5 admits
        // layers 0 and 2.
        if (!(layerMask >> collider->Owner().Layer() & 1))
            continue;
        // The best distance so far becomes the limit, so a later hit replaces it only if it is no
        // farther; on a tie the later one wins.
        if (auto hit = collider->Raycast(ray, nearest ? nearest->distance : maxDistance))
            nearest = std::move(hit);
    }
    return nearest;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) {
    // Intersect relies on a unit direction, which also makes its distances world units.
    const Ray unit{ray.origin, ray.direction.Normalized()};
    if (!IsActiveAndEnabled() || unit.direction == Vector3())
        return std::nullopt;
    const std::optional<Entry> entry = Intersect(unit);
    // Negative distances mean a start inside or past the shape. Written as a negation, the test
    // also rejects NaN.
    if (!entry || !(entry->distance >= 0 && entry->distance <= maxDistance))
        return std::nullopt;
    return RaycastHit{this, unit.At(entry->distance), entry->normal, entry->distance};
}

void Collider::OnEnable() {
    NeverDestroyed<State>().enabled.push_back(this);
}

void Collider::OnDisable() {
    std::erase(NeverDestroyed<State>().enabled, this);
}

} // namespace Engine
