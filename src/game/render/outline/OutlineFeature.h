#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "game/render/outline/OutlineLayerCollection.h"

namespace Engine {
class Material;
}

namespace Game {

/// Draws a line around the objects of its layers, for each camera whose mask holds them. Renderer files list
/// it as "OutlineFeature".
class OutlineFeature final : public RendererFeature, private RenderPass {
public:
    OutlineFeature() { Instance = this; }
    ~OutlineFeature() override;

    /// The one made last, until it is gone.
    static inline OutlineFeature* Instance = nullptr;
    /// The scripts' switch. `isActive` is the pipeline's, and outlines need both.
    static inline bool IsEnable = false;

    void Create() override { Instance = this; }
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void Dispose() override;

    const std::shared_ptr<OutlineLayerCollection> layers = std::make_shared<OutlineLayerCollection>();

private:
    void Execute(RenderContext& context) override;
    void DrawLayer(RenderContext& context, OutlineLayer& layer);

    Handle<Material> m_material;
};

} // namespace Game
