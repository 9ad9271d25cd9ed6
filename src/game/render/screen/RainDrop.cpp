#include "game/render/screen/RainDrop.h"

#include "engine/graphics/components/Camera.h"
#include "engine/graphics/pipeline/FeatureType.h"
#include "engine/graphics/pipeline/RenderContext.h"

namespace Game {
namespace {

const RegisterFeature<RainDrop> registered("RainDrop");

} // namespace

void RainDrop::Describe(TypeBuilder<RainDrop>& type) {
    type.Field<&RainDrop::settings>("settings");
}

void RainDrop::Create() {
    scriptablePass = std::make_unique<CustomRenderPass>("RainDrop", &settings);
}

void RainDrop::AddRenderPasses(Camera& camera, std::vector<RenderPass*>& passes) {
    // A mask, a mirror or a ripple map drawn through the rain would carry the drops into the scene.
    if (scriptablePass && !camera.targetTexture)
        passes.push_back(scriptablePass.get());
}

void RainDrop::SetupRenderPasses(Camera&, RenderContext& context) {
    if (scriptablePass)
        scriptablePass->source = &context.CameraTarget();
}

} // namespace Game
