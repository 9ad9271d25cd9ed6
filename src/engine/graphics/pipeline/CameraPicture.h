#pragma once

#include "engine/graphics/pipeline/DrawList.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/pipeline/RendererFeature.h"

namespace Engine {

/// One camera's drawing, from the culling to the last pass; private to the pipeline.
class CameraPicture {
public:
    struct Passes {
        std::vector<RendererFeature*> features;
        std::vector<RenderPass*> passes;
    };

    CameraPicture(Camera& camera, Passes passes);
    CameraPicture(const CameraPicture&) = delete;
    CameraPicture& operator=(const CameraPicture&) = delete;
    ~CameraPicture();

    void Draw();

private:
    void SetUpPasses();
    void Cull();
    void Clear();
    void DrawAll(std::span<const DrawList::Entry* const> entries);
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
};

} // namespace Engine
