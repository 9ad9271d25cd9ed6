/*
 * Makes the resolve pass available to the renderer under a registered name, with its settings as
 * one loadable field. Create builds the pass, and AddRenderPasses queues it for each camera once
 * it exists.
 */
#include "game/render/shadow/atlas/PerObjectShadowResolveRendererFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"

namespace Game {
namespace {

const RegisterFeature<PerObjectShadowResolveRendererFeature>
    registered("PerObjectShadowResolveRendererFeature");

} // namespace

void PerObjectShadowResolveRendererFeature::Describe(
    TypeBuilder<PerObjectShadowResolveRendererFeature>& type) {
    type.Field<&PerObjectShadowResolveRendererFeature::perObjectShadowResolveSettings>(
        "perObjectShadowResolveSettings");
}

void PerObjectShadowResolveRendererFeature::Create() {
    // The pass keeps a reference to this feature's settings, so both must live together.
    perObjectShadowResolvePass = std::make_unique<PerObjectShadowResolvePass>(perObjectShadowResolveSettings);
}

void PerObjectShadowResolveRendererFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (perObjectShadowResolvePass)
        passes.push_back(perObjectShadowResolvePass.get());
}

} // namespace Game
