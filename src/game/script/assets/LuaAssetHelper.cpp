/*
 * Turns script calls into asset loads, sprite changes and pooled instances. A synchronous load
 * goes through Load to the asset manager and leaves its reference for the caller to give back; the
 * asynchronous ones go through m_loads, which joins calls for the same path and type. Sprites for
 * images and renderers go through m_sprites, which shares them, while LoadSprite bypasses it. The
 * pool functions pick a pool with KindOf, try a parked instance first and otherwise instantiate
 * the template. LateTick has to keep running, since both helpers tidy up in their sweeps.
 */
#include "game/script/assets/LuaAssetHelper.h"

#include "game/ui/images/SpriteLoading.h"

#include "base/text/Format.h"
#include "engine/animation/animator/AnimatorController.h"
#include "engine/animation/clips/AvatarMask.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/canvas/text/Text.h"
#include "engine/graphics/resources/Texture2D.h"
#include "engine/graphics/shading/Material.h"
#include "game/gameplay/pools/BaitAssetPool.h"
#include "game/gameplay/pools/FishAssetPool.h"
#include "game/gameplay/pools/RodAssetPool.h"
#include "game/script/assets/AnimationCurveObj.h"
#include "game/script/assets/LuaPanelAssetPool.h"
#include "game/ui/images/CorvidImage.h"
#include "game/ui/images/CorvidSpriteRendererShield.h"
#include "game/ui/localisation/LocalizationSprite.h"

namespace Game {
namespace {

using PoolType = LuaAssetHelper::PoolType;

constexpr int kTicksPerSweep = 10;
constexpr int kSmallestPool = 2;
constexpr int kLargestPool = 100;

constexpr char kPrefabFailure[] = "Lua LoadAsset prefab ";

// The images that load lazily take their sprites as scripts do.
const bool lazyImagesServed = [] {
    // The lambdas are set during static initialisation but fetch the helper when they are called,
    // so setting them does not build it.
    SpriteLoading& loading = SpriteLoading::Get();
    loading.setImageSprite = [](const Handle<UI::Image>& image, const std::string& path) {
        LuaAssetHelper::Instance().SetImageSprite(image, path);
    };
    loading.setImageSpriteAsync = [](const Handle<UI::Image>& image, const std::string& path,
                                     Action callback) {
        LuaAssetHelper::Instance().SetImageSpriteAsync(image, path, std::move(callback));
    };
    return true;
}();

template <class T>
Handle<T> AssetOf(const AssetManager::Request& request, std::string_view failure, const std::string& path) {
    // A null request gives null without a log entry here. One with an error is logged and still
    // asked for its asset, so callers have to test the result.
    if (request && request->hasError())
        Log::Error(Format("{0}{1} : {2}", failure, path, request->error()));
    return request ? request->asset<T>() : nullptr;
}

template <class T>
Handle<T> Load(std::string_view failure, const std::string& path) {
    return AssetOf<T>(AssetManager::Instance()->LoadAsset<T>(path), failure, path);
}

Handle<CorvidImage> RequireCorvidImage(const Handle<UI::Image>& image) {
    const auto corvidImage = image.As<CorvidImage>();
    if (!image)
        Log::Error("Failed to set image sprite. Image component cannot be null.");
    else if (!corvidImage)
        Log::Error("Failed to set image sprite. Image component must be a CorvidImage.");
    return corvidImage;
}

struct PoolKind {
    AssetPathPool& pool;
    /// What the log calls a synchronous and an asynchronous load.
    const char* load;
    const char* asyncLoad;
};

PoolKind KindOf(PoolType type) {
    switch (type) {
    case PoolType::Rod:
        return {RodAssetPool::Instance(), "RodAssetPool", "LoadRodFromPoolAsync"};
    case PoolType::Bait:
        return {BaitAssetPool::Instance(), "LoadBaitPrefabPool", "LoadBaitFromPoolAsync"};
    case PoolType::Fish:
        return {FishAssetPool::Instance(), "LoadFishPrefabPool", "LoadFishPrefabPoolAsync"};
    // Panel comes here, and so does a number outside the enum, so a number from a script needs a
    // range check first, as in TryGetFromPrefabPool.
    default:
        return {LuaPanelAssetPool::Instance(), "LoadPanelPrefabPool", "LoadPanelPrefabPool"};
    }
}

/// The instance takes over the lease's reference.
Handle<SceneObject> MakeInstance(const Handle<Template>& prefab, AssetLease& lease, const char* load,
                                 const std::string& path) {
    if (!prefab) {
        Log::Error(Format("Lua {0} prefab {1}", load, path));
        return nullptr;
    }
    // The lease lets go only once the instance exists. After the early return above, or an
    // exception from Instantiate, the reference is still the lease's.
    const Handle<SceneObject> instance = Instantiate(prefab->Root());
    lease.HandOver();
    return instance;
}

} // namespace

LuaAssetHelper& LuaAssetHelper::Instance() {
    return NeverDestroyed<LuaAssetHelper>();
}

void LuaAssetHelper::LateTick() {
    if (++_tickCount % kTicksPerSweep != 0)
        return;
    // Sweeping can run script callbacks, because both sweeps also finish loads whose completion
    // never arrived.
    m_sprites.Sweep();
    m_loads.Sweep();
}

std::string LuaAssetHelper::GetLuaStrByID(int id) const {
    if (const auto found = _idToString.find(id); found != _idToString.end())
        return found->second;
    Log::Error(Format("Failed to get lua string by id: {0}", id));
    return "";
}

void LuaAssetHelper::SetLabelText(const Handle<UI::Text>& text, int strID) const {
    if (text)
        text->SetText(GetLuaStrByID(strID));
}

void LuaAssetHelper::SetImageSprite(const Handle<UI::Image>& image, Path path) {
    if (const auto target = RequireCorvidImage(image))
        m_sprites.Show(target, path);
}

// A rejected image still gets its callback, inside this call, so that a script that waits for it
// can go on.
void LuaAssetHelper::SetImageSpriteAsync(const Handle<UI::Image>& image, Path path, Action callback) {
    if (const auto target = RequireCorvidImage(image))
        m_sprites.ShowAsync(target, path, std::move(callback));
    else if (callback)
        callback();
}

void LuaAssetHelper::SetImageSpriteByPathID(const Handle<UI::Image>& image, int pathStrID) {
    SetImageSprite(image, GetLuaStrByID(pathStrID));
}

void LuaAssetHelper::SetImageSpriteByPathIDAsync(const Handle<UI::Image>& image, int pathStrID,
                                                 Action callback) {
    // The id is looked up now, so removing the text later does not affect a sprite that is still
    // loading.
    SetImageSpriteAsync(image, GetLuaStrByID(pathStrID), std::move(callback));
}

void LuaAssetHelper::SetSpriteRendererSprite(const Handle<CorvidSpriteRendererShield>& renderer, Path path) {
    if (renderer)
        m_sprites.Show(renderer, path);
    else
        Log::Error("Failed to set renderer sprite. CorvidSpriteRendererShield component cannot be null.");
}

Handle<Template> LuaAssetHelper::LoadPrefab(Path path) {
    return Load<Template>(kPrefabFailure, path);
}

Handle<Material> LuaAssetHelper::LoadMaterial(Path path) {
    return Load<Material>("Lua LoadAsset material ", path);
}

Handle<AnimationCurveObj> LuaAssetHelper::LoadCurveObj(Path path) {
    return Load<AnimationCurveObj>("Lua LoadAsset AnimationCurveObj ", path);
}

Handle<Texture2D> LuaAssetHelper::LoadTexture(Path path) {
    return Load<Texture2D>("Lua LoadAsset Texture2D ", path);
}

Handle<Asset> LuaAssetHelper::LoadObjectAsset(Path path) {
    return Load<Asset>("Lua LoadObjectAsset PlinthEngine.Object ", path);
}

Handle<AnimationClip> LuaAssetHelper::LoadAnimation(Path path) {
    return Load<AnimationClip>("Lua LoadAsset AnimationClip ", path);
}

Handle<Shader> LuaAssetHelper::LoadShader(Path path) {
    return Load<Shader>("Lua LoadAsset Shader ", path);
}

Handle<AnimatorController> LuaAssetHelper::LoadAnimatorController(Path path) {
    return Load<AnimatorController>("Lua LoadAsset animator controller ", path);
}

Handle<AvatarMask> LuaAssetHelper::LoadAnimatorAvatarMask(Path path) {
    return Load<AvatarMask>("Lua LoadAsset AnimatorAvatar ", path);
}

Handle<TextAsset> LuaAssetHelper::LoadText(Path path) {
    return Load<TextAsset>("Lua Load Text ", path);
}

Handle<Sprite> LuaAssetHelper::LoadSprite(Path path) {
    const std::string fixed = LocalizationSprite::GetFixedLocalizationPath(path);
    const std::string fallback = LocalizationSprite::GetFallbackLocalizationPath(fixed);
    AssetLease lease = AssetLease::Take<Sprite>(fixed, false);
    // The fallback is tried only where it differs, since loading the same path again would gain
    // nothing.
    if (!lease.Get<Sprite>() && fallback != fixed)
        lease = AssetLease::Take<Sprite>(fallback, false);

    const auto sprite = lease.Get<Sprite>();
    if (!sprite)
        Log::Error(Format("Lua LoadAsset sprite {0} : {1}", fixed,
                          (lease.Request() ? lease.Request()->error() : "")));
    // Without this the lease would give the reference back on return. The caller has to unload the
    // path that was loaded, which is the fallback's path if that one was used.
    lease.HandOver();
    return sprite;
}

// The final false leaves the reference in place after the callbacks, until a script calls
// UnloadAsset.
void LuaAssetHelper::LoadPrefabAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(Template), std::move(callback), false);
}

// The same type as LoadTexture asks for, since the manager refuses a path under a second one.
void LuaAssetHelper::LoadTextureAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(Texture2D), std::move(callback), false);
}

void LuaAssetHelper::LoadMaterialAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(Material), std::move(callback), false);
}

void LuaAssetHelper::LoadAnimationClipAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(AnimationClip), std::move(callback), false);
}

void LuaAssetHelper::LoadTextAssetAsync(Path path, AssetCallback callback) {
    // With true the reference goes back after the callbacks, so a script has to take what it needs
    // of the text while its callback runs.
    m_loads.LoadAssetAsyncInternal(path, typeid(TextAsset), std::move(callback), true);
}

void LuaAssetHelper::LoadObjectAssetAsync(Path path, AssetCallback callback, bool autoUnload) {
    m_loads.LoadAssetAsyncInternal(path, typeid(Asset), std::move(callback), autoUnload);
}

void LuaAssetHelper::LoadAnimatorControllerAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(AnimatorController), std::move(callback), false);
}

void LuaAssetHelper::LoadSpriteAsync(Path path, AssetCallback callback) {
    m_loads.LoadAssetAsyncInternal(path, typeid(Sprite), std::move(callback), false);
}

void LuaAssetHelper::LoadPrefabsAsync(const std::vector<std::string>& paths,
                                      Delegate<void(const std::vector<Handle<Template>>&)> callback) {
    if (!callback)
        return;
    struct Batch {
        std::vector<Handle<Template>> prefabs;
        std::size_t completed = 0;
    };
    const auto batch = std::make_shared<Batch>();
    // The slots exist before the first load, since a prefab that is already loaded calls back
    // inside the loop. With three paths, completed goes 1, 2, 3 against a size of 3; a vector that
    // grew in step would match at 1 and call back too early.
    batch->prefabs.resize(paths.size());
    for (std::size_t index = 0; index < paths.size(); ++index) {
        LoadPrefabAsync(paths[index], [batch, index, callback](Handle<Asset> asset) {
            // Loads may end in any order, so each writes to its own slot. A failed one leaves null
            // there but still counts, otherwise the batch would not finish.
            batch->prefabs[index] = asset.As<Template>();
            if (++batch->completed == batch->prefabs.size())
                callback(batch->prefabs);
        });
    }
}

void LuaAssetHelper::UnloadAssets(const std::vector<std::string>& paths) {
    for (const std::string& path : paths)
        AssetManager::Instance()->UnloadAsset(path);
}

void LuaAssetHelper::UnloadUnusedAssets() {
    Resources::UnloadUnusedAssets();
}

Handle<SceneObject> LuaAssetHelper::LoadFromPool(PoolType type, Path path) {
    const PoolKind kind = KindOf(type);
    // A parked instance already carries its own reference on the template, so no lease is taken
    // for it.
    if (const auto parked = kind.pool.TryGet(path))
        return parked;
    AssetLease lease = AssetLease::Take<Template>(path, false);
    return MakeInstance(AssetOf<Template>(lease.Request(), kPrefabFailure, path), lease, kind.load, path);
}

void LuaAssetHelper::LoadFromPoolAsync(PoolType type, Path path, InstanceCallback callback) {
    if (!callback)
        return;
    const PoolKind kind = KindOf(type);
    if (const auto parked = kind.pool.TryGet(path))
        return callback(parked);

    // A shared load has one reference, but the pool gives one back for every instance.
    const auto lease = std::make_shared<AssetLease>();
    // This test has to come before LoadPrefabAsync, which makes the path count as loading. Take
    // two calls in a row for one path: the first finds no load, keeps an empty lease, and its
    // instance uses the load's own reference; the second joins that load and takes one more, which
    // makes two references for two instances.
    if (m_loads.IsLoading(path, typeid(Template)))
        *lease = AssetLease::Take<Template>(path, true);
    // The path is copied into the callback, since the caller's string may be gone by then. The
    // lease sits behind a shared_ptr because the captures of this lambda are const, while HandOver
    // has to change it.
    LoadPrefabAsync(path, [lease, load = kind.asyncLoad, path, callback](Handle<Asset> asset) {
        callback(MakeInstance(asset.As<Template>(), *lease, load, path));
    });
}

Handle<SceneObject> LuaAssetHelper::TryGetFromPrefabPool(int poolType, Path path) {
    const auto type = static_cast<PoolType>(poolType);
    // The check runs before KindOf, whose default would turn 0 or 7 into the panel pool. 1 to 3
    // pass; Panel, which is 4, gives null.
    return type >= PoolType::Rod && type <= PoolType::Fish ? KindOf(type).pool.TryGet(path) : nullptr;
}

// The path has to be the one that the instance was loaded with, because LoadFromPool searches by
// it and the pool gives back the template's reference.
void LuaAssetHelper::Park(PoolType type, Path path, const Handle<SceneObject>& instance) {
    KindOf(type).pool.TrySet(path, instance);
}

void LuaAssetHelper::ClearPool(PoolType type) {
    KindOf(type).pool.ClearAll();
}

void LuaAssetHelper::ResizePool(PoolType type, int size) {
    // A size of 1 becomes 2, and 500 becomes 100.
    KindOf(type).pool.ResizePool(std::clamp(size, kSmallestPool, kLargestPool));
}

} // namespace Game
