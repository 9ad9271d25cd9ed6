#pragma once

#include "engine/assets/Asset.h"
#include "engine/graphics/pipeline/RendererFeature.h"

namespace Engine {

/// The renderer asset: the features of every camera's picture, in order. A ".renderer" file reads
///
///     {"features": [{"type": "OutlineFeature"},
///                   {"type": "RainDrop", "name": "Rain", "active": false, "settings": {"rtQuality": 3}}]}
///
/// where every member but "type", "name" and "active" is a field that the type declares (see FeatureType).
/// RenderPipeline::SetRenderer puts it to use; the package's "Config/renderer" is set at start-up.
class RendererData final : public Asset {
public:
    /// The feature is created when the renderer is in use.
    void Add(std::unique_ptr<RendererFeature> feature);

    const std::vector<std::unique_ptr<RendererFeature>>& Features() const { return m_features; }

    /// The first of that type, or nullptr.
    template <class T>
    T* Find() const {
        for (const auto& feature : m_features) {
            if (auto* found = dynamic_cast<T*>(feature.get()))
                return found;
        }
        return nullptr;
    }

    /// Each does its work once, until the other undoes it. The pipeline calls them.
    void CreateFeatures();
    void DisposeFeatures();

private:
    void OnDestroy() override { DisposeFeatures(); }

    std::vector<std::unique_ptr<RendererFeature>> m_features;
    bool m_created = false;
};

} // namespace Engine
