#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/scene/Handle.h"

namespace Engine {

class Material;

/// The pipeline's own post-processing: the Bloom of the camera's blended volume stack. It halves the picture
/// down to a few pixels, spreads the bright part back up, and adds it to the camera's target.
class BloomPass final : public RenderPass {
public:
    static constexpr int kMaxLevels = 6;

    BloomPass() { event = RenderPassEvent::kPostProcessing; }

    void Execute(RenderContext& context) override;

private:
    Handle<Material> m_material;
};

} // namespace Engine
