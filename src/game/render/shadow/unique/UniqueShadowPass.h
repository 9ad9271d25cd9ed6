#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "game/core/Prelude.h"

namespace Game {

/// Draws the depth of every registered unique-shadow camera with the casters' "DepthOnly" passes, for each
/// camera that the renderer draws while the switch is on.
class UniqueShadowPass final : public RenderPass {
public:
    static constexpr std::string_view k_UniqueShadowPassTag = "Unique Shadow Pass";
    static constexpr std::string_view kShaderTag = "DepthOnly";

    UniqueShadowPass() { event = RenderPassEvent::kAfterShadows; }

    /// Whether there is anything to draw: the switch is on and a camera is registered.
    static bool Setup();

    void Execute(RenderContext& context) override;
};

} // namespace Game
