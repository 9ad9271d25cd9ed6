#pragma once

#include "game/render/shadow/atlas/PerObjectShadowPass.h"

namespace Game {

/// Draws the per-object shadow's atlas for every camera. Renderer files list it as
/// "PerObjectShadowRendererFeature" with "renderPassEvent" and "perObjectShadowSettings".
class PerObjectShadowRendererFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<PerObjectShadowRendererFeature>& type);

    /// Set only through PerObjectShadowUtil.
    static inline bool IsEnable = false;

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;

    int renderPassEvent = RenderPassEvent::kAfterShadows;
    PerObjectShadowSettings perObjectShadowSettings;
    std::unique_ptr<PerObjectShadowPass> perObjectShadowPass;
};

} // namespace Game
