#pragma once

#include "game/render/shadow/atlas/PerObjectShadowResolvePass.h"

namespace Game {

/// Lays the per-object shadow over every camera's picture. Renderer files list it as
/// "PerObjectShadowResolveRendererFeature" with "perObjectShadowResolveSettings".
class PerObjectShadowResolveRendererFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<PerObjectShadowResolveRendererFeature>& type);

    /// Set only through PerObjectShadowUtil.
    static inline bool IsEnable = false;

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;

    PerObjectShadowResolveSettings perObjectShadowResolveSettings;
    std::unique_ptr<PerObjectShadowResolvePass> perObjectShadowResolvePass;
};

} // namespace Game
