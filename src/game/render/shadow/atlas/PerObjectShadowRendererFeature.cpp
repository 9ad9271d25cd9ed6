/*
 * Makes the caster pass available to the renderer under a registered name, with its event and
 * settings as loadable fields. Create builds the pass, and AddRenderPasses queues it for each
 * camera once it exists.
 */
#include "game/render/shadow/atlas/PerObjectShadowRendererFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"

namespace Game {
namespace {

const RegisterFeature<PerObjectShadowRendererFeature> registered("PerObjectShadowRendererFeature");

} // namespace

void PerObjectShadowRendererFeature::Describe(TypeBuilder<PerObjectShadowRendererFeature>& type) {
    type.Field<&PerObjectShadowRendererFeature::renderPassEvent>("renderPassEvent")
        .Field<&PerObjectShadowRendererFeature::perObjectShadowSettings>("perObjectShadowSettings");
}

void PerObjectShadowRendererFeature::Create() {
    // The pass refers to this feature's settings but copies the event number.
    perObjectShadowPass = std::make_unique<PerObjectShadowPass>(perObjectShadowSettings, renderPassEvent);
}

void PerObjectShadowRendererFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (perObjectShadowPass)
        passes.push_back(perObjectShadowPass.get());
}

} // namespace Game
