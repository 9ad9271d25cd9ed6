#pragma once

#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RendererFeature.h"
#include "engine/graphics/shading/ShaderSource.h"

namespace Engine {

/// One camera's drawing, from the culling to the last pass; private to the pipeline.
class CameraPicture {
public:
    struct Passes {
        std::vector<RendererFeature*> features;
        std::vector<RenderPass*> passes;
    };

    /// With a tag other than "Forward", only renderers that cast shadows are drawn, with that tag's passes,
    /// and there is no sky.
    CameraPicture(Camera& camera, Passes passes, std::string_view passTag = "Forward");
    CameraPicture(const CameraPicture&) = delete;
    CameraPicture& operator=(const CameraPicture&) = delete;
    ~CameraPicture();

    void Draw();
    /// Only the clearing, and the sky where the camera clears to it.
    void DrawBackground();

private:
    void SetUpPasses();
    void Cull();
    void Clear();
    void DrawAll(std::span<const DrawList::Entry* const> entries);
    bool Forward() const { return m_passTag == ShaderSource::kForwardTag; }
    void DrawSky();
    void PublishCopy(PropertyId name, RenderTextureFormat format);
    void RunPassesBefore(int event);

    Camera& m_camera;
    RenderContext m_context;
    DrawList m_draws;
    std::vector<RendererFeature*> m_features;
    std::vector<RenderPass*> m_passes;
    std::size_t m_nextPass = 0;
    std::vector<std::pair<PropertyId, Handle<RenderTexture>>> m_copies;
    std::string m_passTag;
};

} // namespace Engine
