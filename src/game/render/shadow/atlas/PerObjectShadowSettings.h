#pragma once

#include "engine/math/Quaternion.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Game {

/// A slice's side in pixels.
enum class SliceResolution {
    _16 = 16,
    _32 = 32,
    _64 = 64,
    _128 = 128,
    _256 = 256,
    _512 = 512,
    _1024 = 1024,
    _2048 = 2048,
    _4096 = 4096
};
enum class ObjectToDraw { Manually = 0, ByTag = 1 };
/// When tagged objects are looked for: never by themselves, once when the caster pass is built, or before
/// every camera.
enum class UpdateMethod { Manually = 0, OnInit = 1, PerFrame = 2 };
enum class LightDirectionFrom { MainDirectionalLight = 0, EulerAngles = 1 };
std::vector<EnumName> EnumNames(SliceResolution);
std::vector<EnumName> EnumNames(ObjectToDraw);
std::vector<EnumName> EnumNames(UpdateMethod);
std::vector<EnumName> EnumNames(LightDirectionFrom);

/// The tunables of the per-object shadow, as a renderer file sets them; shared by the caster pass and its
/// slices. Lengths are in world units.
struct PerObjectShadowSettings {
    static void Describe(TypeBuilder<PerObjectShadowSettings>& type);

    /// The number of slices; 0 switches the shadow off.
    int maxObjects = 4;
    /// Also the atlas's height, and its width for each slice.
    SliceResolution sliceMaxResolution = SliceResolution::_512;
    /// Also the step of the resolution that follows the screen coverage.
    SliceResolution sliceMinResolution = SliceResolution::_128;
    ObjectToDraw objectToDraw = ObjectToDraw::ByTag;
    std::string tag = "PerObjectShadow";
    /// Carried; nothing reads it.
    std::string layer;
    UpdateMethod updateMethod = UpdateMethod::PerFrame;
    LightDirectionFrom lightDirectionFrom = LightDirectionFrom::EulerAngles;
    /// Degrees.
    Vector3 eulerAngles{50, -30, 0};
    /// How far the shadow volume reaches beyond the object along the light.
    float frustumExtend = 3;
    /// The pass of the objects' materials that draws them into the atlas.
    int usePass = 3;
    /// Multiplies every slice's resolution; a side stays within 1 and the largest resolution.
    float globalResScaleFactor = 1;
    bool frustumCulling = true;
    /// Carried; the resolution always follows the coverage.
    bool adaptiveRes = true;
    /// Added to the light view's half width and height.
    float padding = 0.01f;
    /// How many times the uncovered share is squared on the way to a resolution.
    int adaptiveResRemapFactor = 3;

    /// The light shines along its +z: the Euler angles' rotation, or none for the main directional light.
    Quaternion LightRotation() const;
};

} // namespace Game
