#pragma once

#include "game/render/shadow/unique/UniqueShadowPass.h"

namespace Game {

/// The unique shadows' depth, drawn right after the pipeline's own shadows. Renderer files list it as
/// "UniqueShadowFeature".
class UniqueShadowFeature final : public RendererFeature {
public:
    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;

    std::unique_ptr<UniqueShadowPass> pass;
};

} // namespace Game
