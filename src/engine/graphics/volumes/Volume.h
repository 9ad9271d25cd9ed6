#pragma once

#include "engine/graphics/volumes/VolumeProfile.h"
#include "engine/scene/Behaviour.h"

namespace Engine {

class Camera;

/// Brings a profile's settings to the cameras: everywhere when global, and else inside the box colliders on
/// its object, fading out over `blendDistance` around them. Volumes of a higher priority blend over lower
/// ones.
class Volume final : public Behaviour {
public:
    static void Describe(TypeBuilder<Volume>& type);

    /// The enabled volumes, lowest priority first, and in the order of enabling among equals.
    static std::vector<Volume*> Enabled();

    /// How much of the profile reaches a camera at that point, from 0 to 1.
    float WeightAt(Vector3 point) const;

    bool isGlobal = true;
    /// 0 to 1.
    float weight = 1;
    float priority = 0;
    /// World units beyond the colliders over which the volume fades out.
    float blendDistance = 0;
    Handle<VolumeProfile> profile;

private:
    void OnEnable() override;
    void OnDisable() override;

    /// From the nearest collider, 0 inside; infinite without one.
    float DistanceTo(Vector3 point) const;
};

} // namespace Engine
