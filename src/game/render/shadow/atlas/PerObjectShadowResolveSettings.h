#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

/// How the per-object shadow is laid over the picture, as a renderer file sets it.
struct PerObjectShadowResolveSettings {
    static void Describe(TypeBuilder<PerObjectShadowResolveSettings>& type);

    int renderPassEvent = RenderPassEvent::kBeforeTransparents;
    /// Drawn over each slice's shadow volume; it reads the atlas.
    Handle<Material> resolveMat;
    /// Into "_ScreenSpaceShadowMap" in place of the camera's picture.
    bool resolveToRenderTexture = false;
    RenderTextureFormat renderTextureFormat = RenderTextureFormat::R8;
};

} // namespace Game
