/*
 * Binds each resolve setting to the name under which it is loaded; the strings are separate from
 * the members, so renaming a member need not change the stored name.
 */
#include "game/render/shadow/atlas/PerObjectShadowResolveSettings.h"

#include "engine/graphics/shading/Material.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {

void PerObjectShadowResolveSettings::Describe(TypeBuilder<PerObjectShadowResolveSettings>& type) {
    type.Field<&PerObjectShadowResolveSettings::renderPassEvent>("renderPassEvent")
        .Field<&PerObjectShadowResolveSettings::resolveMat>("resolveMat")
        .Field<&PerObjectShadowResolveSettings::resolveToRenderTexture>("resolveToRenderTexture")
        .Field<&PerObjectShadowResolveSettings::renderTextureFormat>("renderTextureFormat");
}

} // namespace Game
