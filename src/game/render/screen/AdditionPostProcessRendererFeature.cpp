/*
 * Feeds AdditionPostProcessPass: AddRenderPasses makes the material from the shader and queues the
 * pass, and SetupRenderPasses hands over the camera's target with that material. The order matters
 * the first time, since an empty material makes the pass draw nothing.
 */
#include "game/render/screen/AdditionPostProcessRendererFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"

namespace Game {
namespace {

const RegisterFeature<AdditionPostProcessRendererFeature> registered("AdditionPostProcessRendererFeature");

} // namespace

void AdditionPostProcessRendererFeature::Describe(TypeBuilder<AdditionPostProcessRendererFeature>& type) {
    type.Field<&AdditionPostProcessRendererFeature::shader>("shader");
}

void AdditionPostProcessRendererFeature::Create() {
    postPass.event = RenderPassEvent::kAfterTransparents;
}

void AdditionPostProcessRendererFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (!shader)
        return;
    // Made once and kept, so later calls reuse it.
    if (!m_Material)
        m_Material = Asset::Create<Material>(shader);
    passes.push_back(&postPass);
}

void AdditionPostProcessRendererFeature::SetupRenderPasses(Camera&, RenderContext& context) {
    postPass.Setup(context.CameraTarget(), m_Material);
}

} // namespace Game
