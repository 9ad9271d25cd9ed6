#pragma once

#include "game/render/shadow/atlas/BlitRenderPass.h"

namespace Game {

/// Copies a texture onto every camera's picture. Renderer files list it as "BlitRenderFeature" with its
/// "settings".
class BlitRenderFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<BlitRenderFeature>& type);

    /// Set only through PerObjectShadowUtil.
    static inline bool IsEnable = false;

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;

    BlitRenderPassSettings settings;
    std::unique_ptr<BlitRenderPass> blitRenderPass;
};

} // namespace Game
