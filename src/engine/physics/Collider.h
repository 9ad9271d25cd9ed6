#pragma once

#include "engine/math/Geometry.h"
#include "engine/scene/Behaviour.h"

#include <limits>

namespace Engine {

class Collider;

struct RaycastHit {
    Handle<Collider> collider;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
};

/// A shape that rays can hit while it is enabled. A ray that starts inside a shape does not hit it.
class Collider : public Behaviour {
public:
    static constexpr float kAnyDistance = std::numeric_limits<float>::infinity();
    static constexpr int kAllLayers = -1;

    static void Describe(TypeBuilder<Collider>& type);

    /// The nearest hit among the colliders on the mask's layers.
    static std::optional<RaycastHit> RaycastLayers(const Ray& ray, float maxDistance = kAnyDistance,
                                                   int layerMask = kAllLayers);
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kAnyDistance);

    /// In the owner's space.
    Vector3 center;

protected:
    struct Entry {
        float distance;
        Vector3 normal;
    };

    /// Where a world ray with a unit direction enters the shape.
    virtual std::optional<Entry> Intersect(const Ray& ray) const = 0;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
