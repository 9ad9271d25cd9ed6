#pragma once

#include "game/script/assets/SharedLoads.h"
#include "game/script/assets/SpriteCache.h"

namespace Engine {
class AnimationClip;
class AnimatorController;
class AvatarMask;
class Material;
class SceneObject;
class Shader;
class Sprite;
class Template;
class TextAsset;
class Texture2D;
} // namespace Engine

namespace Engine::UI {
class Image;
class Text;
} // namespace Engine::UI

namespace Game {

class AnimationCurveObj;

/// The scripts' door to the asset manager and the instance pools; docs/localisation.md says who releases
/// what. A load that fails is logged and gives nothing. Main thread only.
class LuaAssetHelper {
public:
    using Path = const std::string&;
    using AssetCallback = SharedLoads::Callback;
    using InstanceCallback = Delegate<void(Handle<SceneObject>)>;

    /// Scripts know the first three by their numbers.
    enum class PoolType { Rod = 1, Bait, Fish, Panel };

    static LuaAssetHelper& Instance();

    /// Once a frame. Every tenth call unloads the sprites that nothing shows.
    void LateTick();

    /// Texts that a script hands over once and then names by number. An unknown id is logged and gives "".
    std::string GetLuaStrByID(int id) const;
    void AddLuaStrByID(int id, std::string text) { _idToString[id] = std::move(text); }
    void RemoveLuaStrByID(int id) { _idToString.erase(id); }
    void SetLabelText(const Handle<UI::Text>& text, int strID) const;

    /// SpriteCache describes these. An image must be a CorvidImage.
    void SetImageSprite(const Handle<UI::Image>& image, Path path);
    void SetImageSpriteAsync(const Handle<UI::Image>& image, Path path, Action callback);
    void SetImageSpriteByPathID(const Handle<UI::Image>& image, int pathStrID);
    void SetImageSpriteByPathIDAsync(const Handle<UI::Image>& image, int pathStrID, Action callback);
    void SetSpriteRendererSprite(const Handle<CorvidSpriteRendererShield>& renderer, Path path);
    bool IsSpriteLoaded(Path path) const { return m_sprites.Contains(path); }

    /// Each takes a reference on its path, for UnloadAsset to give back.
    Handle<Template> LoadPrefab(Path path);
    Handle<Material> LoadMaterial(Path path);
    Handle<AnimationCurveObj> LoadCurveObj(Path path);
    Handle<Texture2D> LoadTexture(Path path);
    Handle<Asset> LoadObjectAsset(Path path);
    Handle<AnimationClip> LoadAnimation(Path path);
    Handle<Shader> LoadShader(Path path);
    Handle<AnimatorController> LoadAnimatorController(Path path);
    Handle<AvatarMask> LoadAnimatorAvatarMask(Path path);
    Handle<TextAsset> LoadText(Path path);
    /// In the current language, and outside the cache. The reference is on the path that was really loaded.
    Handle<Sprite> LoadSprite(Path path);

    /// SharedLoads describes these. A text asset is always released after its callbacks.
    void LoadPrefabAsync(Path path, AssetCallback callback);
    void LoadTextureAsync(Path path, AssetCallback callback);
    void LoadMaterialAsync(Path path, AssetCallback callback);
    void LoadAnimationClipAsync(Path path, AssetCallback callback);
    void LoadTextAssetAsync(Path path, AssetCallback callback);
    void LoadObjectAssetAsync(Path path, AssetCallback callback, bool autoUnload = false);
    void LoadAnimatorControllerAsync(Path path, AssetCallback callback);
    void LoadSpriteAsync(Path path, AssetCallback callback);
    /// Calls back once, with an entry for each path. Nothing for no paths.
    void LoadPrefabsAsync(const std::vector<std::string>& paths,
                          Delegate<void(const std::vector<Handle<Template>>&)> callback);

    void UnloadAsset(Path path) { m_loads.Unload(path); }
    /// Unlike UnloadAsset, this does not wait for a load.
    void UnloadAssets(const std::vector<std::string>& paths);
    void UnloadUnusedAssets();
    void ClearAllCallbacks() { m_loads.Clear(); }

    /// The pool's parked instance or a new one. Each instance has its own reference on the template, which
    /// the pool gives back once it has been parked and goes.
    Handle<SceneObject> LoadFromPool(PoolType type, Path path);
    void LoadFromPoolAsync(PoolType type, Path path, InstanceCallback callback);
    /// Only a parked rod, bait or fish.
    Handle<SceneObject> TryGetFromPrefabPool(int poolType, Path path);
    void Park(PoolType type, Path path, const Handle<SceneObject>& instance);
    void ClearPool(PoolType type);
    /// Empties the pool. The size is clamped to 2 to 100.
    void ResizePool(PoolType type, int size);

private:
    SpriteCache m_sprites;
    SharedLoads m_loads;
    std::int64_t _tickCount = 0;
    std::unordered_map<int, std::string> _idToString;
};

} // namespace Game
