#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "game/render/shadow/atlas/PerObjectShadowImpl.h"

namespace Game {

/// Draws every registered object into its slice of the shadow atlas, "_PerObjectShadowAtlas", with its first
/// material's pass `usePass`. The atlas is requested and cleared, and tagged objects are looked for, whether
/// or not the shadow is switched on.
class PerObjectShadowPass final : public RenderPass {
public:
    static constexpr std::string_view kProfilerTag = "PerObjectShadowPass";

    PerObjectShadowPass(const PerObjectShadowSettings& settings, int renderPassEvent);
    /// Takes its slices back from the helper that shows them.
    ~PerObjectShadowPass() override;

    void Configure(RenderContext& context, const RenderTexture::Description& cameraTarget) override;
    void Execute(RenderContext& context) override;

    const PropertyId atlasTextureId{PerObjectShadowImpl::s_PerObjectShadowAtlas};
    const PerObjectShadowSettings& settings;
    PerObjectShadowImpl impl;

private:
    void RegisterObjects();
    void DrawSlice(RenderContext& context, const SliceData& slice);

    std::vector<DrawCall> m_draws;
};

} // namespace Game
