#include "game/bindings/Bindings.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "game/render/outline/OutlineUtil.h"

namespace Game {
namespace {

void BindOutlineLayers(Module& module) {
    Class<OutlineLayer>(module, "OutlineLayer")
        .Variable<&OutlineLayer::color>("color")
        .Variable<&OutlineLayer::width>("width")
        .Variable<&OutlineLayer::intensity>("intensity")
        .Variable<&OutlineLayer::alphaCutoff>("alphaCutoff")
        .Variable<&OutlineLayer::renderMode>("renderMode")
        .Variable<&OutlineLayer::Objects>("objects");

    Class<OutlineLayerCollection>(module, "OutlineLayerCollection")
        .Variable<&OutlineLayerCollection::Count>("Count");
}

void BindOutlineUtil(Module& module) {
    Class<OutlineUtil>(module, "OutlineUtil")
        .Constructor<>()
        .Function<&OutlineUtil::GetEnable>("GetEnable")
        .Function<&OutlineUtil::SetEnable>("SetEnable")
        .Function<&OutlineUtil::GetOutlineLayerCollection>("GetOutlineLayerCollection")
        .Function<&OutlineUtil::LayerCollectionClearLayerContent>("LayerCollectionClearLayerContent")
        .Function<&OutlineUtil::LayerCollectionAddLayer>("LayerCollectionAddLayer")
        .Function<&OutlineUtil::LayerCollectionClearLayers>("LayerCollectionClearLayers")
        .Function<&OutlineUtil::AddOutlineObjectToLayer>("AddOutlineObjectToLayer")
        .Function<&OutlineUtil::RemoveOutlineObjectToLayer>("RemoveOutlineObjectToLayer")
        .Function<&OutlineUtil::ClearOutlineLayerObject>("ClearOutlineLayerObject")
        .Function("SetOutlineLayerParam",
                  [](int index, Color color, int width, float intensity, float alphaCutoff) {
                      OutlineUtil::SetOutlineLayerParam(index, color, width, intensity, alphaCutoff);
                  })
        .Function("SetOutlineLayerParam",
                  [](int index, OutlineRenderMode mode) { OutlineUtil::SetOutlineLayerParam(index, mode); })
        .Function<&OutlineUtil::GetOutlineLayer>("GetOutlineLayer");
}

void Bind(Module& module) {
    Class<MaterialCustomTimer, Behaviour>(module, "MaterialCustomTimer")
        .Function<&MaterialCustomTimer::Start>("Start")
        .Function<&MaterialCustomTimer::SetSpeed>("SetSpeed")
        .Variable<&MaterialCustomTimer::resetTimeWhenEnable>("resetTimeWhenEnable")
        .Variable<&MaterialCustomTimer::associatedWithSpeed>("associatedWithSpeed");
    BindOutlineUtil(module);
}

const Bindings bindings("Corvid.Graphics", Bind);
const Bindings layerBindings("Outline", BindOutlineLayers);

} // namespace
} // namespace Game
