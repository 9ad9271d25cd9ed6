#include "engine/graphics/volumes/Volume.h"

#include "base/NeverDestroyed.h"
#include "engine/physics/BoxCollider.h"

namespace Engine {
namespace {

std::vector<Volume*>& EnabledVolumes() {
    return NeverDestroyed<std::vector<Volume*>>();
}

const RegisterType<Volume, Behaviour> registered("Volume");

} // namespace

void Volume::Describe(TypeBuilder<Volume>& type) {
    type.Field<&Volume::isGlobal>("isGlobal")
        .Field<&Volume::weight>("weight")
        .Field<&Volume::priority>("priority")
        .Field<&Volume::blendDistance>("blendDistance")
        .Field<&Volume::profile>("profile");
}

std::vector<Volume*> Volume::Enabled() {
    std::vector<Volume*> volumes = EnabledVolumes();
    std::ranges::stable_sort(volumes, {}, &Volume::priority);
    return volumes;
}

float Volume::WeightAt(Vector3 point) const {
    const float share = std::clamp(weight, 0.0f, 1.0f);
    if (isGlobal)
        return share;
    const float distance = DistanceTo(point);
    if (distance <= 0)
        return share;
    if (!(distance < blendDistance))
        return 0;
    return share * (1 - distance / blendDistance);
}

float Volume::DistanceTo(Vector3 point) const {
    float nearest = std::numeric_limits<float>::infinity();
    for (const Handle<BoxCollider>& box : Owner().GetComponents<BoxCollider>()) {
        if (!box->IsActiveAndEnabled())
            continue;
        const Transform& transform = box->GetTransform();
        const Vector3 local = transform.InverseTransformPoint(point) - box->center;
        const Vector3 half = box->size / 2;
        const Vector3 inside = Vector3::Min(Vector3::Max(local, -half), half);
        nearest = std::min(nearest, (transform.TransformPoint(inside + box->center) - point).Magnitude());
    }
    return nearest;
}

void Volume::OnEnable() {
    EnabledVolumes().push_back(this);
}

void Volume::OnDisable() {
    std::erase(EnabledVolumes(), this);
}

} // namespace Engine
