/*
 * Declares a render pass that holds what Setup gives it until Execute draws with it, placed after
 * the transparent objects unless its owner changes `event`.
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

class BrightnessSaturationContrast;

/// Adjusts the camera's picture by the blended BrightnessSaturationContrast, through the material's
/// "_Brightness", "_Saturation" and "_Contrast".
class AdditionPostProcessPass final : public RenderPass {
public:
    static constexpr std::string_view CommandBufferTag = "AdditionalPostProcessing Pass";

    AdditionPostProcessPass() { event = RenderPassEvent::kAfterTransparents; }

    void Setup(RenderTexture& colorTarget, Handle<Material> material);
    void Execute(RenderContext& context) override;

    Handle<Material> m_Material;
    BrightnessSaturationContrast* m_BrightnessSaturationContrast = nullptr;
    // Borrowed: Setup stores the address of its argument, so that texture must still exist when
    // Execute runs.
    RenderTexture* m_ColorAttachment = nullptr;
    PropertyId m_TemporaryColorTexture01 = "_TemporaryColorTexture1";
};

} // namespace Game
