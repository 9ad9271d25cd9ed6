/*
 * Lets scripts change how objects are drawn, through a controller for renderer materials, a
 * material timer and the outline settings. Most members are bound by address, and the overloaded
 * calls go through small lambdas that fix the parameter types. The controller, the timer and
 * OutlineUtil go into one module through Bind, while the outline layer types go into a second one.
 * Scripts therefore find the outline functions and the types they work with under different module
 * names.
 */
#include "game/bindings/Bindings.h"
#include "game/render/materials/DynamicMaterialController.h"
#include "game/render/materials/MaterialCustomTimer.h"
#include "game/render/outline/OutlineUtil.h"

namespace Game {
namespace {

void BindOutlineLayers(Module& module) {
    // The member Objects appears to scripts as objects, in lower case like the other names of this
    // class, so the string must not be "corrected" to match the C++ spelling.
    Class<OutlineLayer>(module, "OutlineLayer")
        .Variable<&OutlineLayer::color>("color")
        .Variable<&OutlineLayer::width>("width")
        .Variable<&OutlineLayer::intensity>("intensity")
        .Variable<&OutlineLayer::alphaCutoff>("alphaCutoff")
        .Variable<&OutlineLayer::renderMode>("renderMode")
        .Variable<&OutlineLayer::Objects>("objects");

    // Only the count is bound here. Adding, clearing and fetching layers goes through the
    // functions of OutlineUtil.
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
                      // The two forms differ in their number of arguments. SetOutlineLayerParam(0,
                      // color, 2, 1.0, 0.5) has five and sets color, width, intensity and cutoff
                      // for index 0; SetOutlineLayerParam(0, mode) has two and sets the render
                      // mode. Lambdas are needed because the address of an overloaded function
                      // doesn't say which overload is meant, so it can't serve as the template
                      // argument used for the other entries.
                      OutlineUtil::SetOutlineLayerParam(index, color, width, intensity, alphaCutoff);
                  })
        .Function("SetOutlineLayerParam",
                  [](int index, OutlineRenderMode mode) { OutlineUtil::SetOutlineLayerParam(index, mode); })
        .Function<&OutlineUtil::GetOutlineLayer>("GetOutlineLayer");
}

void BindMaterialController(Module& module) {
    using T = DynamicMaterialController;
    // Both HasProperty entries take i, j and one more argument, so the type of that last argument
    // alone tells them apart: text goes to the name form, a number to the nameID form. A further
    // overload would need another type or count to stay distinct. CacheMaterials and
    // ReplaceMaterial each have one argument that scripts may leave out, which then counts as
    // false.
    Class<T, Behaviour>(module, "DynamicMaterialController")
        .Function<&T::Clear>("Clear")
        .Function<&T::GetAllInChildRender>("GetAllInChildRender")
        .Function<&T::CacheMaterials>("CacheMaterials", Defaults(false))
        .Function<&T::SetKeywordEnable>("SetKeywordEnable")
        .Function<&T::ReplaceShader>("ReplaceShader")
        .Function<&T::RestoreCachedShader>("RestoreCachedShader")
        .Function<&T::SetAllMaterialFloat>("SetAllMaterialFloat")
        .Function<&T::SetAllMaterialColor>("SetAllMaterialColor")
        .Function<&T::SetAllMaterialTexture>("SetAllMaterialTexture")
        .Function<&T::SetAllMaterialTextureScaleOffset>("SetAllMaterialTextureScaleOffset")
        .Function<&T::SetAllMaterialVector>("SetAllMaterialVector")
        .Function<&T::SetMaterialFloat>("SetMaterialFloat")
        .Function<&T::SetMaterialColor>("SetMaterialColor")
        .Function<&T::SetMaterialTexture>("SetMaterialTexture")
        .Function<&T::SetMaterialVector>("SetMaterialVector")
        .Function<&T::GetPropertyBlock>("GetPropertyBlock")
        .Function<&T::GetMaterial>("GetMaterial")
        .Function("HasProperty",
                  [](T& self, int i, int j, std::string_view name) { return self.HasProperty(i, j, name); })
        .Function("HasProperty",
                  [](T& self, int i, int j, int nameID) { return self.HasProperty(i, j, nameID); })
        .Function<&T::ReplaceMaterial>("ReplaceMaterial", Defaults(false))
        .Function<&T::RestoreCachedMaterial>("RestoreCachedMaterial")
        .Function<&T::SetCaustic>("SetCaustic")
        .Function<&T::SetAbsBlackEnable>("SetAbsBlackEnable")
        .Function<&T::SetMatcap>("SetMatcap")
        .Function<&T::SetMatcapTexture>("SetMatcapTexture")
        .Variable<&T::cachedRenderers>("cachedRenderers")
        .Variable<&T::cachedMaterials>("cachedMaterials")
        .Variable<&T::cachedBlocks>("cachedBlocks")
        .Variable<&T::cachedShaders>("cachedShaders")
        .Variable<&T::CausticTexture>("CausticTexture")
        .Variable<&T::MatcapTexture>("MatcapTexture")
        .Variable<&T::ID_CausticsTex>("ID_CausticsTex")
        .Variable<&T::ID_MatcapTex>("ID_MatcapTex");
}

void Bind(Module& module) {
    BindMaterialController(module);
    // SetSpeed is bound as a function and not as the setter of a Variable, so scripts have to call
    // it explicitly; there is no speed field to assign.
    Class<MaterialCustomTimer, Behaviour>(module, "MaterialCustomTimer")
        .Function<&MaterialCustomTimer::Start>("Start")
        .Function<&MaterialCustomTimer::SetSpeed>("SetSpeed")
        .Variable<&MaterialCustomTimer::resetTimeWhenEnable>("resetTimeWhenEnable")
        .Variable<&MaterialCustomTimer::associatedWithSpeed>("associatedWithSpeed");
    BindOutlineUtil(module);
}

const Bindings bindings("Corvid.Graphics", Bind);
// A Bindings object carries one module name, so the layer types need this second object to be
// placed in Outline instead of Corvid.Graphics.
const Bindings layerBindings("Outline", BindOutlineLayers);

} // namespace
} // namespace Game
