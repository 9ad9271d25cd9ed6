#pragma once

#include "game/render/screen/CustomRenderPass.h"

namespace Game {

/// Drops on the lens of every camera that uses the renderer's features, every frame while the feature is
/// active, into the camera's texture too. Renderer files list it as "RainDrop" with its "settings". Cameras
/// whose pictures are not what the player looks through, such as masks and ripple maps, turn off their
/// `useRendererFeatures`; the planar reflection switches this feature off through `Instance` while it draws.
class RainDrop final : public RendererFeature {
public:
    static void Describe(TypeBuilder<RainDrop>& type);

    /// The feature built last; none once it is disposed.
    static inline RainDrop* Instance = nullptr;

    void Create() override;
    void Dispose() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;

    RainDropSettings settings;
    std::unique_ptr<CustomRenderPass> scriptablePass;
};

} // namespace Game
