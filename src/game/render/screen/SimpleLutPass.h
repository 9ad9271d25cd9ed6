#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/graphics/shading/PropertyId.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Material;
}

namespace Game {

/// Grades the main camera's picture through the look-up strip of the material.
class SimpleLutPass final : public RenderPass {
public:
    static constexpr std::string_view CommandBufferTag = "SimpleLut Pass";
    static constexpr std::string_view MainCameraTag = "MainCamera";
    /// The look-up texture is a strip of 16 slices of 16 by 16.
    static constexpr int lutWidth = 256;
    static constexpr int lutHeight = 16;

    SimpleLutPass() { event = RenderPassEvent::kAfterTransparents; }

    void Setup(RenderTexture& colorTarget, Handle<Material> material);
    void Execute(RenderContext& context) override;

    Handle<Material> m_Material;
    RenderTexture* m_ColorAttachment = nullptr;
    PropertyId m_TemporaryColorTexture01 = "_TemporaryColorTexture1";
};

} // namespace Game
