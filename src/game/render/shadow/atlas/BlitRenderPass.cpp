/*
 * Chooses the source texture from the settings and blits it through their material, doing nothing
 * while the feature is off or no source is found.
 */
#include "game/render/shadow/atlas/BlitRenderPass.h"

#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"
#include "game/render/shadow/atlas/BlitRenderFeature.h"

namespace Game {

void BlitRenderPass::Execute(RenderContext& context) {
    if (!BlitRenderFeature::IsEnable)
        return;
    Handle<Texture> source;
    if (settings.sourceTextureFrom == SourceTextureFrom::GlobalTexture) {
        // Looked up on each execution, so the copy uses the texture that the global holds at that
        // moment.
        if (!settings.globalTextureName.empty())
            source = Shader::Globals().GetTexture(PropertyId(settings.globalTextureName));
    } else {
        source = settings.renderTextureObject;
    }
    if (source)
        context.Blit(*source, settings.blitMat.Get());
}

} // namespace Game
