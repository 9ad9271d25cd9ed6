/*
 * Owns the rain pass and connects it to the renderer: Create builds it, AddRenderPasses queues it
 * and SetupRenderPasses points it at the camera's target.
 */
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
    // The pass points into this object's `settings`, so changes made there reach its next Execute.
    scriptablePass = std::make_unique<CustomRenderPass>("RainDrop", &settings);
    Instance = this;
}

void RainDrop::Dispose() {
    // An older feature disposed after a newer one was created must not clear the newer one's
    // entry.
    if (Instance == this)
        Instance = nullptr;
}

void RainDrop::AddRenderPasses(Camera&, std::vector<RenderPass*>& passes) {
    if (scriptablePass)
        passes.push_back(scriptablePass.get());
}

void RainDrop::SetupRenderPasses(Camera&, RenderContext& context) {
    if (scriptablePass)
        scriptablePass->source = &context.CameraTarget();
}

} // namespace Game
