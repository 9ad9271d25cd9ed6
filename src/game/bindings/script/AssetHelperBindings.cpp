/*
 * Exposes the asset helper, through which scripts load, pool and release assets, and the curve
 * asset type. Bind creates one Class object for the helper and passes it by reference to three
 * functions, each adding a group of members to the same class. The Pool template turns the
 * helper's pool parameter into separate functions, so that scripts pick a pool by function name.
 * Instances taken from a pool go back through Park, which also deals with those destroyed in the
 * meantime.
 */
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/AvatarMask.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/canvas/images/Image.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "game/bindings/Bindings.h"
#include "game/script/assets/AnimationCurveObj.h"
#include "game/script/assets/LuaAssetHelper.h"
#include "game/ui/images/CorvidSpriteRendererShield.h"

namespace Game {
namespace {

using Helper = LuaAssetHelper;
using Path = Helper::Path;

/// Scripts have a function for each pool where the helper has a parameter.
template <Helper::PoolType type>
struct Pool {
    // The pool type is a template argument so that each pool gets real functions with addresses of
    // their own, which Function<&Rod::Load> needs; a plain function couldn't carry the type as a
    // run-time value. The helper comes first as self, so scripts call these like methods.
    static Handle<SceneObject> Load(Helper& self, Path path) { return self.LoadFromPool(type, path); }
    // The callback is taken by value and moved into the helper's call, so nothing of it is kept
    // here.
    static void LoadAsync(Helper& self, Path path, Helper::InstanceCallback callback) {
        self.LoadFromPoolAsync(type, path, std::move(callback));
    }
    /// An instance that was destroyed while it was out arrives as an empty handle, and still has its
    /// reference.
    static void Park(Helper& self, Path path, std::optional<Handle<SceneObject>> instance) {
        // There are three cases. With no instance given, the optional is empty and the pool's Park
        // receives a null handle. A live instance is parked as it is. A handle that is present but
        // empty means the object was destroyed, so one reference to path is released instead.
        // Without this split, the first and last cases would reach Park as the same null handle.
        // The optional must be tested first, because dereferencing an empty one is undefined.
        if (instance && !*instance)
            self.UnloadAssets({path});
        else
            self.Park(type, path, instance.value_or(nullptr));
    }
    static void Clear(Helper& self) { self.ClearPool(type); }
    // The size is passed on unchanged, so any limit on it is up to ResizePool.
    static void Resize(Helper& self, int size) { self.ResizePool(type, size); }
};

void BindSprites(Class<Helper>& helper) {
    helper.Function<&Helper::AddLuaStrByID>("AddLuaStrByID")
        .Function<&Helper::RemoveLuaStrByID>("RemoveLuaStrByID")
        .Function<&Helper::SetLabelText>("SetLabelText")
        .Function<&Helper::SetImageSprite>("SetImageSprite")
        .Function<&Helper::SetImageSpriteAsync>("SetImageSpriteAsync")
        .Function<&Helper::SetImageSpriteByPathID>("SetImageSpriteByPathID")
        .Function<&Helper::SetImageSpriteByPathIDAsync>("SetImageSpriteByPathIDAsync")
        .Function<&Helper::SetSpriteRendererSprite>("SetSpriteRendererSprite")
        .Function<&Helper::IsSpriteLoaded>("IsSpriteLoaded")
        .Function<&Helper::LateTick>("LateTick");
}

void BindLoads(Class<Helper>& helper) {
    // Scripts may leave out one argument of LoadObjectAssetAsync, which then counts as false; the
    // other loads have no default.
    helper.Function<&Helper::LoadPrefab>("LoadPrefab")
        .Function<&Helper::LoadSprite>("LoadSprite")
        .Function<&Helper::LoadMaterial>("LoadMaterial")
        .Function<&Helper::LoadCurveObj>("LoadCurveObj")
        .Function<&Helper::LoadTexture>("LoadTexture")
        .Function<&Helper::LoadObjectAsset>("LoadObjectAsset")
        .Function<&Helper::LoadAnimation>("LoadAnimation")
        .Function<&Helper::LoadShader>("LoadShader")
        .Function<&Helper::LoadAnimatorController>("LoadAnimatorController")
        .Function<&Helper::LoadAnimatorAvatarMask>("LoadAnimatorAvatarMask")
        .Function<&Helper::LoadText>("LoadText")
        .Function<&Helper::LoadPrefabAsync>("LoadPrefabAsync")
        .Function<&Helper::LoadTextureAsync>("LoadTextureAsync")
        .Function<&Helper::LoadMaterialAsync>("LoadMaterialAsync")
        .Function<&Helper::LoadAnimationClipAsync>("LoadAnimationClipAsync")
        .Function<&Helper::LoadTextAssetAsync>("LoadTextAssetAsync")
        .Function<&Helper::LoadObjectAssetAsync>("LoadObjectAssetAsync", Defaults(false))
        .Function<&Helper::LoadAnimatorControllerAsync>("LoadAnimatorControllerAsync")
        .Function<&Helper::LoadSpriteAsync>("LoadSpriteAsync")
        .Function<&Helper::LoadPrefabsAsync>("LoadPrefabsAsync")
        .Function<&Helper::UnloadAsset>("UnloadAsset")
        .Function<&Helper::UnloadAssets>("UnloadAssets")
        .Function<&Helper::UnloadUnusedAssets>("UnloadUnusedAssets")
        .Function<&Helper::ClearAllCallbacks>("ClearAllCallbacks");
}

void BindPools(Class<Helper>& helper) {
    using Panel = Pool<Helper::PoolType::Panel>;
    using Rod = Pool<Helper::PoolType::Rod>;
    using Bait = Pool<Helper::PoolType::Bait>;
    using Fish = Pool<Helper::PoolType::Fish>;
    // The script names differ from the C++ ones: UnLoadRodPrefabPool(path, instance) runs
    // Pool<Rod>::Park, which may keep the instance in the pool. Panels have no asynchronous load
    // and no resize here, unlike rods, bait and fish. A new kind of pool needs an enumerator in
    // PoolType, an alias above and its own entries in this chain.
    helper.Function<&Helper::TryGetFromPrefabPool>("TryGetFromPrefabPool")
        .Function<&Panel::Load>("LoadPanelPrefabPool")
        .Function<&Panel::Park>("UnLoadPanelPrefabPool")
        .Function<&Panel::Clear>("ClearPanelPrefabPool")
        .Function<&Rod::Load>("LoadRodPrefabPool")
        .Function<&Rod::LoadAsync>("LoadRodFromPoolAsync")
        .Function<&Rod::Park>("UnLoadRodPrefabPool")
        .Function<&Rod::Clear>("ClearRodPrefabPool")
        .Function<&Rod::Resize>("ResizeRodPrefabPool")
        .Function<&Bait::Load>("LoadBaitPrefabPool")
        .Function<&Bait::LoadAsync>("LoadBaitFromPoolAsync")
        .Function<&Bait::Park>("UnLoadBaitPrefabPool")
        .Function<&Bait::Clear>("ClearBaitPrefabPool")
        .Function<&Bait::Resize>("ResizeBaitPrefabPool")
        .Function<&Fish::Load>("LoadFishPrefabPool")
        .Function<&Fish::LoadAsync>("LoadFishFromPoolAsync")
        .Function<&Fish::Park>("UnLoadFishPrefabPool")
        .Function<&Fish::Clear>("ClearFishPrefabPool")
        .Function<&Fish::Resize>("ResizeFishPrefabPool");
}

void Bind(Module& module) {
    Class<Helper> helper(module, "LuaAssetHelper");
    // No constructor is bound for the helper, so Instance is the way this code offers scripts to
    // get hold of one.
    helper.Variable<&Helper::Instance>("Instance");
    BindSprites(helper);
    BindLoads(helper);
    BindPools(helper);
}

void BindCurve(Module& module) {
    // The constructor is a lambda because a curve object is an Asset and is made through
    // Asset::Create, not by a plain C++ constructor call. Scripts can get at the curve through
    // GetCurve or through the field.
    Class<AnimationCurveObj, Asset>(module, "AnimationCurveObj")
        .Constructor([] { return Asset::Create<AnimationCurveObj>(); })
        .Function<&AnimationCurveObj::GetCurve>("GetCurve")
        .Variable<&AnimationCurveObj::curve>("curve");
}

const Bindings bindings("Corvid.Lua", Bind);
const Bindings globalBindings("", BindCurve);

} // namespace
} // namespace Game
