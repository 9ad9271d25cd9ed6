/*
 * Registers the look-up grading feature and queues its pass for a camera while a material is set.
 * Setup then hands that pass the camera's colour target and the material.
 */
#include "game/render/screen/SimpleLutRendererFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"
#include "engine/graphics/shading/Material.h"

namespace Game {
namespace {

const RegisterFeature<SimpleLutRendererFeature> registered("SimpleLutRendererFeature");

} // namespace

void SimpleLutRendererFeature::Describe(TypeBuilder<SimpleLutRendererFeature>& type) {
    type.Field<&SimpleLutRendererFeature::shader>("shader").Field<&SimpleLutRendererFeature::m_Material>(
        "material");
}

void SimpleLutRendererFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (m_Material)
        passes.push_back(&postPass);
}

void SimpleLutRendererFeature::SetupRenderPasses(Camera&, RenderContext& context) {
    // No test for a material here: AddRenderPasses alone decides whether the pass is queued.
    postPass.Setup(context.CameraTarget(), m_Material);
}

} // namespace Game
