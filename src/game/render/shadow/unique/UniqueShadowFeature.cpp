/*
 * Registers the feature under its name, builds a single pass in Create, and queues that pass for a
 * camera only when its Setup agrees.
 */
#include "game/render/shadow/unique/UniqueShadowFeature.h"

#include "engine/graphics/pipeline/FeatureType.h"

namespace Game {
namespace {

const RegisterFeature<UniqueShadowFeature> registered("UniqueShadowFeature");

} // namespace

void UniqueShadowFeature::Create() {
    pass = std::make_unique<UniqueShadowPass>();
}

void UniqueShadowFeature::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (pass && UniqueShadowPass::Setup())
        passes.push_back(pass.get());
}

} // namespace Game
