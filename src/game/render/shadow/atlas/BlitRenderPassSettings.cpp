/*
 * Gives the blit settings' fields, and the two choices of source, the names by which data refers
 * to them.
 */
#include "game/render/shadow/atlas/BlitRenderPassSettings.h"

#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {

// The parameter has no name because only its type matters: it selects this overload for the enum.
// A value added to the enum needs its own entry here to have a name.
std::vector<EnumName> EnumNames(SourceTextureFrom) {
    return {{"RenderTextureObject", SourceTextureFrom::RenderTextureObject},
            {"GlobalTexture", SourceTextureFrom::GlobalTexture}};
}

void BlitRenderPassSettings::Describe(TypeBuilder<BlitRenderPassSettings>& type) {
    type.Field<&BlitRenderPassSettings::renderPassEvent>("renderPassEvent")
        .Field<&BlitRenderPassSettings::blitMat>("blitMat")
        .Field<&BlitRenderPassSettings::sourceTextureFrom>("sourceTextureFrom")
        .Field<&BlitRenderPassSettings::renderTextureObject>("renderTextureObject")
        .Field<&BlitRenderPassSettings::globalTextureName>("globalTextureName");
}

} // namespace Game
