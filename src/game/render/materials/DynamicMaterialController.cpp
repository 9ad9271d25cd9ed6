/*
 * Points the renderers in `cachedRenderers` at one given material, or back at their cached copies,
 * skipping empty handles in both directions.
 */
#include "game/render/materials/DynamicMaterialController.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<DynamicMaterialController, Behaviour> registered("DynamicMaterialController");

} // namespace

void DynamicMaterialController::ReplaceMaterial(const Handle<Material>& mat, bool replaceCache) {
    for (const Handle<Renderer>& renderer : cachedRenderers)
        if (renderer)
            renderer->SetSharedMaterials(
                std::vector<Handle<Material>>(renderer->SharedMaterials().size(), mat));
    // The rebuild follows the swap because it has to find `mat` on the renderers;
    // RestoreCachedMaterial then hands back the new copies.
    if (replaceCache)
        CacheMaterials(true);
}

void DynamicMaterialController::RestoreCachedMaterial() {
    for (std::size_t i = 0; i < cachedRenderers.size() && i < cachedMaterials.size(); ++i)
        if (cachedRenderers[i])
            cachedRenderers[i]->SetSharedMaterials(cachedMaterials[i]);
}

} // namespace Game
