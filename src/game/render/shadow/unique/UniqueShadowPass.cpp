#include "game/render/shadow/unique/UniqueShadowPass.h"

#include "engine/graphics/pipeline/RenderPipeline.h"
#include "game/render/shadow/unique/UniqueShadowMono.h"

namespace Game {

bool UniqueShadowPass::Setup() {
    UniqueShadowMono::DropDestroyedCameras();
    return UniqueShadowMono::isUniqueShadowEnable && !UniqueShadowMono::cameras.empty();
}

void UniqueShadowPass::Execute(RenderContext&) {
    if (!UniqueShadowMono::isUniqueShadowEnable)
        return;
    // A copy: a camera's drawing may not change the list it is drawn from.
    const std::vector<Handle<Camera>> cameras = UniqueShadowMono::cameras;
    for (const Handle<Camera>& camera : cameras) {
        if (camera && camera->targetTexture)
            RenderPipeline::RenderCamera(*camera, kShaderTag);
    }
}

} // namespace Game
