/*
 * Registers the screen-water feature, and queues and sets up its pass while a material is set. The
 * splash's flag plays no part here, since the pass tests it on execution.
 */
#include "game/render/screen/SimpleScreenWaterRendererFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"

namespace Game {
namespace {

const RegisterFeature<SimpleScreenWaterRendererFeature> registered("SimpleScreenWaterRendererFeature");

} // namespace

void SimpleScreenWaterRendererFeature::Describe(TypeBuilder<SimpleScreenWaterRendererFeature>& type) {
    type.Field<&SimpleScreenWaterRendererFeature::shader>("shader")
        .Field<&SimpleScreenWaterRendererFeature::m_Material>("material");
}

void SimpleScreenWaterRendererFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (m_Material)
        passes.push_back(&postPass);
}

void SimpleScreenWaterRendererFeature::SetupRenderPasses(Camera&, RenderContext& context) {
    // The same test as in AddRenderPasses, so the pass is set up under the condition that queues
    // it.
    if (m_Material)
        postPass.Setup(context.CameraTarget(), m_Material);
}

void SimpleScreenWaterRendererFeature::Dispose() {
    // A feature created later has already replaced Instance, and disposing of this one must not
    // clear that.
    if (Instance == this)
        Instance = nullptr;
}

} // namespace Game
