#pragma once

#include "game/render/materials/DynamicMaterialControl.h"

namespace Game {

/// The material control that scripts reach, placed on a model's root object.
class DynamicMaterialController final : public DynamicMaterialControl<DynamicMaterialController> {
public:
    static void Describe(TypeBuilder<DynamicMaterialController>& type) { DescribeFields(type); }

    /// Makes `mat` the shared material of every slot of every cached renderer; the cached copies stay as
    /// they are unless `replaceCache` builds them anew from `mat`.
    void ReplaceMaterial(const Handle<Material>& mat, bool replaceCache = false);
    /// Gives the cached renderers their cached copies back.
    void RestoreCachedMaterial();
};

} // namespace Game
