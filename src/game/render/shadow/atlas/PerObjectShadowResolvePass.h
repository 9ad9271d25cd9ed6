#pragma once

#include "engine/graphics/shading/PropertyBlock.h"
#include "game/render/shadow/atlas/PerObjectShadowImpl.h"
#include "game/render/shadow/atlas/PerObjectShadowResolveSettings.h"

namespace Game {

/// Projects the atlas onto the picture: one instanced draw of the unit shadow volume for all slices, each
/// instance with its slice's volume matrix, "_WorldToUVMatrix" and "_SliceUVOffsetExtend".
class PerObjectShadowResolvePass final : public RenderPass {
public:
    static constexpr std::string_view kProfilerTag = "PerObjectShadowResolvePass";

    explicit PerObjectShadowResolvePass(const PerObjectShadowResolveSettings& settings);

    /// Those of the caster pass that configured last, through the helper; nullptr without either.
    static PerObjectShadowImpl* Impl();

    void Configure(RenderContext& context, const RenderTexture::Description& cameraTarget) override;
    void Execute(RenderContext& context) override;

    const PropertyId sssmTextureId{PerObjectShadowImpl::s_ScreenSpaceShadowmap};
    const PerObjectShadowResolveSettings& resolveSettings;
    PropertyBlock block;
};

} // namespace Game
