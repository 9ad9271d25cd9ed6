/*
 * A box around the inherited `center`, turned with its owner, that answers the ray queries of
 * Collider.
 */
#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class BoxCollider final : public Collider {
public:
    static void Describe(TypeBuilder<BoxCollider>& type);

    /// In the owner's space.
    Vector3 size = Vector3::One();

private:
    std::optional<Entry> Intersect(const Ray& ray) const override;
};

} // namespace Engine
