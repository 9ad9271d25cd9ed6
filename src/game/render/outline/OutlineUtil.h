#pragma once

#include "game/render/outline/OutlineLayerCollection.h"

namespace Game {

/// The scripts' switch and editor for outlines. An index adds layers up to it. With a negative one, or before
/// there is an OutlineFeature, all but the switch do nothing and answer nothing.
struct OutlineUtil {
    static bool GetEnable();
    static void SetEnable(bool enable);

    static std::shared_ptr<OutlineLayerCollection> GetOutlineLayerCollection();
    static void LayerCollectionClearLayerContent();
    static std::shared_ptr<OutlineLayer> LayerCollectionAddLayer();
    static void LayerCollectionClearLayers();

    static std::shared_ptr<OutlineLayer> GetOutlineLayer(int index);
    static void AddOutlineObjectToLayer(int index, const Handle<SceneObject>& object);
    static void RemoveOutlineObjectToLayer(int index, const Handle<SceneObject>& object);
    static void ClearOutlineLayerObject(int index);
    static void SetOutlineLayerParam(int index, Color color, int width, float intensity, float alphaCutoff);
    static void SetOutlineLayerParam(int index, OutlineRenderMode mode);
};

} // namespace Game
