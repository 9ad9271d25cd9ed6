/*
 * Declares the pass that draws the splash: Setup supplies the colour target and the material, and
 * Execute returns early without either of them.
 */
#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/graphics/shading/PropertyId.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

/// Draws the splash of SimpleScreenWaterRendererFeature over the picture while its IsEnable is set.
class SimpleScreenWaterPass final : public RenderPass {
public:
    static constexpr std::string_view CommandBufferTag = "SimpleScreenWater Pass";

    SimpleScreenWaterPass() { event = RenderPassEvent::kAfterTransparents; }

    void Setup(RenderTexture& colorTarget, Handle<Material> material);
    void Execute(RenderContext& context) override;

    Handle<Material> m_Material;
    // Borrowed from the caller of Setup, not owned, and null until the first Setup.
    RenderTexture* m_ColorAttachment = nullptr;
    PropertyId m_TemporaryColorTexture01 = "_TemporaryColorTexture1";
};

} // namespace Game
