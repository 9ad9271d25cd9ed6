/*
 * Runs a material over a render target by way of a temporary, since a blit should not read and
 * write the same texture.
 */
#include "game/render/screen/ScreenCopy.h"

#include "engine/graphics/pipeline/RenderContext.h"

namespace Game {

void CopyThrough(RenderContext& context, RenderTexture& target, PropertyId copy, Material& material) {
    RenderTexture::Description description = target.GetDescription();
    description.depthBits = 0;
    // The temporary only carries colour between two blits, so it needs neither depth nor
    // multisampling.
    description.samples = 1;
    RenderTexture& temporary = context.GetTemporary(copy, description);
    context.Blit(target, temporary, &material);
    context.Blit(temporary, target);
    context.ReleaseTemporary(copy);
}

} // namespace Game
