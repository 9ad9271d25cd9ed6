#pragma once

#include "game/render/screen/SimpleScreenWaterPass.h"

namespace Engine {
class Shader;
}

namespace Game {

/// Water running down the screen, while SimpleScreenWaterManager plays a splash. Renderer files list it as
/// "SimpleScreenWaterRendererFeature" with its "material".
class SimpleScreenWaterRendererFeature final : public RendererFeature {
public:
    static void Describe(TypeBuilder<SimpleScreenWaterRendererFeature>& type);

    /// The splash's values, which the manager writes and the pass reads.
    static inline bool IsEnable = false;
    static inline float Intensity = 1;
    static inline float SplashAnim = 1;
    static inline float Decay = 1;
    /// The one created last, until it is disposed of; the planar reflection switches it off through this.
    static inline SimpleScreenWaterRendererFeature* Instance = nullptr;

    void Create() override { Instance = this; }
    void AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) override;
    void SetupRenderPasses(Camera& camera, RenderContext& context) override;
    void Dispose() override;

    /// Carried for the renderer file; the material holds the shader.
    Handle<Shader> shader;
    /// Scripts know it as "_Material".
    Handle<Material> m_Material;
    SimpleScreenWaterPass postPass;
};

} // namespace Game
