#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "game/render/screen/AdditionPostProcessPass.h"

namespace Engine {
class Shader;
}

namespace Game {

/// The volumes' brightness, saturation and contrast, after the transparent things. Renderer files list it as
/// "AdditionPostProcessRendererFeature" with its "shader".
class AdditionPostProcessRendererFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<AdditionPostProcessRendererFeature>& type);

    void Create() override;
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;

    Handle<Shader> shader;
    /// Made from `shader` on the first frame that has one; scripts know it as "_Material".
    Handle<Material> m_Material;
    AdditionPostProcessPass postPass;
};

} // namespace Game
