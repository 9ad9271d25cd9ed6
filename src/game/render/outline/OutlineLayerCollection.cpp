/*
 * Grows the list of layers on demand, so that an index can be used without adding its layer first.
 */
#include "game/render/outline/OutlineLayerCollection.h"

#include "base/text/Format.h"

namespace Game {

std::shared_ptr<OutlineLayer> OutlineLayerCollection::GetOrAddLayer(int index) {
    if (index < 0)
        return nullptr;
    if (index >= kMaxLayers)
        throw RangeError(Format("there can be no outline layer {0}", index));
    // With 2 layers, index 4 appends three, so 2 and 3 exist as well.
    while (Count() <= index)
        m_layers.push_back(std::make_shared<OutlineLayer>());
    return m_layers[index];
}

void OutlineLayerCollection::ClearLayerContent() {
    for (const auto& layer : m_layers)
        layer->Clear();
}

} // namespace Game
