#pragma once

#include "engine/graphics/pipeline/RendererFeature.h"
#include "game/render/screen/SimpleLutPass.h"

namespace Engine {
class Shader;
}

namespace Game {

/// Colour grading of the main camera through a look-up texture, after the transparent things. Renderer files
/// list it as "SimpleLutRendererFeature" with its "material"; grading is on from the start.
class SimpleLutRendererFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<SimpleLutRendererFeature>& type);

    static inline bool IsEnable = true;
    static inline float Intensity = 1;
    static inline float PostExposure = 1;

    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;

    /// Carried for the renderer file; the material holds the grading shader.
    Handle<Shader> shader;
    /// Scripts know it as "_Material".
    Handle<Material> m_Material;
    SimpleLutPass postPass;
};

} // namespace Game
