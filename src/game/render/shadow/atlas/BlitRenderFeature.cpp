/*
 * Registers the blit feature, builds its pass in Create and queues it for every camera; the pass
 * itself tests IsEnable on execution.
 */
#include "game/render/shadow/atlas/BlitRenderFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"

namespace Game {
namespace {

const RegisterFeature<BlitRenderFeature> registered("BlitRenderFeature");

} // namespace

void BlitRenderFeature::Describe(TypeBuilder<BlitRenderFeature>& type) {
    type.Field<&BlitRenderFeature::settings>("settings");
}

void BlitRenderFeature::Create() {
    // The pass refers to these settings and reads them live, except for its event, which it copies
    // here.
    blitRenderPass = std::make_unique<BlitRenderPass>(settings);
}

void BlitRenderFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (blitRenderPass)
        passes.push_back(blitRenderPass.get());
}

} // namespace Game
