#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/Handle.h"
#include "engine/scene/types/Codec.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

enum class SourceTextureFrom { RenderTextureObject = 0, GlobalTexture = 1 };
std::vector<EnumName> EnumNames(SourceTextureFrom);

/// What the blit feature copies onto the picture, and through what, as a renderer file sets it.
struct BlitRenderPassSettings {
    static void Describe(TypeBuilder<BlitRenderPassSettings>& type);

    int renderPassEvent = RenderPassEvent::kBeforeTransparents;
    /// A plain copy without one.
    Handle<Material> blitMat;
    SourceTextureFrom sourceTextureFrom = SourceTextureFrom::GlobalTexture;
    Handle<RenderTexture> renderTextureObject;
    /// A shader-global texture, such as "_ScreenSpaceShadowMap".
    std::string globalTextureName;
};

} // namespace Game
