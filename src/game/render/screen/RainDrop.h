#pragma once

#include "game/render/screen/CustomRenderPass.h"

namespace Game {

/// Drops on the lens, every frame while the feature is active. Renderer files list it as "RainDrop" with its
/// "settings". Cameras that draw into a texture of their own get none.
class RainDrop final : public RendererFeature {
public:
    static void Describe(TypeBuilder<RainDrop>& type);

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;

    RainDropSettings settings;
    std::unique_ptr<CustomRenderPass> scriptablePass;
};

} // namespace Game
