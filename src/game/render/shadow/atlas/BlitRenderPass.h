#pragma once

#include "game/render/shadow/atlas/BlitRenderPassSettings.h"

namespace Game {

/// Copies a global texture or a given render texture onto the camera's picture.
class BlitRenderPass final : public RenderPass {
public:
    static constexpr std::string_view kProfilerTag = "BlitRenderPass";

    explicit BlitRenderPass(const BlitRenderPassSettings& settings) : settings(settings) {
        event = settings.renderPassEvent;
    }

    void Execute(RenderContext& context) override;

    const BlitRenderPassSettings& settings;
};

} // namespace Game
