/*
 * Forwards static calls to the current OutlineFeature. The switch is a static flag and works
 * without a feature, while the rest go through GetOutlineLayerCollection and stop when it is
 * empty. Calls with an index share GetOutlineLayer, so even removing or clearing can append
 * layers, and an index from kMaxLayers on throws RangeError when there is a feature.
 */
#include "game/render/outline/OutlineUtil.h"

#include "game/render/outline/OutlineFeature.h"

namespace Game {

bool OutlineUtil::GetEnable() {
    return OutlineFeature::IsEnable;
}

void OutlineUtil::SetEnable(bool enable) {
    OutlineFeature::IsEnable = enable;
}

std::shared_ptr<OutlineLayerCollection> OutlineUtil::GetOutlineLayerCollection() {
    // A caller's pointer keeps the collection alive after its feature is gone, but the next
    // feature has its own and does not draw this one.
    return OutlineFeature::Instance ? OutlineFeature::Instance->layers : nullptr;
}

void OutlineUtil::LayerCollectionClearLayerContent() {
    if (const auto layers = GetOutlineLayerCollection())
        layers->ClearLayerContent();
}

std::shared_ptr<OutlineLayer> OutlineUtil::LayerCollectionAddLayer() {
    const auto layers = GetOutlineLayerCollection();
    return layers ? layers->AddLayer() : nullptr;
}

// A layer that a caller still holds lives on, but is no longer drawn.
void OutlineUtil::LayerCollectionClearLayers() {
    if (const auto layers = GetOutlineLayerCollection())
        layers->Clear();
}

std::shared_ptr<OutlineLayer> OutlineUtil::GetOutlineLayer(int index) {
    const auto layers = GetOutlineLayerCollection();
    return layers ? layers->GetOrAddLayer(index) : nullptr;
}

void OutlineUtil::AddOutlineObjectToLayer(int index, const Handle<SceneObject>& object) {
    if (const auto layer = GetOutlineLayer(index))
        layer->Add(object);
}

void OutlineUtil::RemoveOutlineObjectToLayer(int index, const Handle<SceneObject>& object) {
    if (const auto layer = GetOutlineLayer(index))
        layer->Remove(object);
}

void OutlineUtil::ClearOutlineLayerObject(int index) {
    if (const auto layer = GetOutlineLayer(index))
        layer->Clear();
}

void OutlineUtil::SetOutlineLayerParam(int index, Color color, int width, float intensity,
                                       float alphaCutoff) {
    if (const auto layer = GetOutlineLayer(index)) {
        layer->width = width;
        layer->color = color;
        layer->intensity = intensity;
        layer->alphaCutoff = alphaCutoff;
    }
}

// Replaces all the flags at once: 3 means Blurred and DepthTesting, and turns AlphaTesting off.
void OutlineUtil::SetOutlineLayerParam(int index, OutlineRenderMode mode) {
    if (const auto layer = GetOutlineLayer(index))
        layer->renderMode = mode;
}

} // namespace Game
