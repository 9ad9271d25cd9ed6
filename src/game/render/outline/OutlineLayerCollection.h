#pragma once

#include "game/render/outline/OutlineLayer.h"

namespace Game {

/// The outline's layers, in the order in which they are drawn.
class OutlineLayerCollection {
public:
    static constexpr int kMaxLayers = 1024;

    /// Appends layers until that one exists. Empty for a negative index; throws RangeError from kMaxLayers
    /// on.
    std::shared_ptr<OutlineLayer> GetOrAddLayer(int index);
    std::shared_ptr<OutlineLayer> AddLayer() { return GetOrAddLayer(Count()); }

    void Clear() { m_layers.clear(); }
    /// Removes the objects and keeps the layers.
    void ClearLayerContent();

    int Count() const { return static_cast<int>(m_layers.size()); }
    const std::vector<std::shared_ptr<OutlineLayer>>& Layers() const { return m_layers; }

private:
    std::vector<std::shared_ptr<OutlineLayer>> m_layers;
};

} // namespace Game
