#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

/// What the rain feature draws with, as its renderer file sets it.
struct RainDropSettings {
    static void Describe(TypeBuilder<RainDropSettings>& type);

    int renderPassEvent = RenderPassEvent::kAfterTransparents;
    /// Passes 0 to 2 blur.
    Handle<Material> blurMaterial;
    /// Pass 0 draws the drops into their buffer, pass 1 lays them over the picture.
    Handle<Material> rainMaterial;
    /// Gives the drops a blurred picture to refract in place of a sharp one.
    bool blur = false;
    /// The blur buffer is the camera's size halved this many times, 0 to 30.
    int blurDownSampleNum = 2;
    float blurSpreadSize = 3;
    int blurIterations = 3;
    /// The drop buffer is the camera's size divided by 5 minus this, 1 to 4.
    int rtQuality = 3;
    float fade = 1;
    float intensity = 1.75f;
};

} // namespace Game
