#pragma once

#include "engine/physics/Collider.h"

namespace Engine {

class SphereCollider final : public Collider {
public:
    static void Describe(TypeBuilder<SphereCollider>& type);

    /// In the owner's space; under an uneven scale, the largest counts.
    float radius = 0.5f;

private:
    std::optional<Entry> Intersect(const Ray& ray) const override;
};

} // namespace Engine
