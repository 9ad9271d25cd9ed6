#pragma once

#include "base/Delegate.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Operation;
class Scene;
} // namespace Engine

namespace Game {

class IAssetRequest;

/// One additive load of a scene, and its unload. It holds the scene's bundle for as long as the scene exists.
/// Always owned by a shared_ptr. Main thread only.
class SceneNode : public std::enable_shared_from_this<SceneNode> {
public:
    using Callback = Delegate<void(const std::shared_ptr<SceneNode>&)>;

    enum class SCENE_ASSET_LOAD_STATES {
        NONE,
        LOADING_BUNDLE,
        LOADING_ASSET,
        LOADED_ASSET,
        UNLOADING_ASSET,
        UNLOADED_ASSET
    };

    explicit SceneNode(std::string name);

    /// A scene that is in no bundle, or whose bundle fails, is looked for in the package. One that cannot be
    /// loaded is logged and leaves the node unloaded; these return false if that is known before they return.
    bool Load(bool loadFromBundle = true);
    bool LoadSync(bool loadFromBundle = true);

    /// A scene that is still being read is unloaded the moment it has loaded, and is never reported as
    /// loaded.
    void Unload();
    void UnloadSync();
    void Clear() { Unload(); }

    /// On, it also becomes the engine's active scene; false if it cannot.
    bool SetActive(bool on);

    SCENE_ASSET_LOAD_STATES State() const { return _sceneAssetLoadState; }

    const std::string sceneName;
    /// Empty for a scene that is in no bundle.
    const std::string sceneBundlePath;
    Handle<Scene> scene;
    /// The load or unload in flight.
    std::shared_ptr<Operation> sceneAsyncOperation;

    /// The game events "C_SCENE_LOADED" and "C_SCENE_UNLOADED" are queued after these, with the scene's name.
    Callback onSceneNodeLoaded;
    Callback onSceneNodeUnloaded;

private:
    friend class SceneMan;

    bool BeginLoad();
    void LoadSceneAsset();
    void ReportNotFound() const;
    void OnSceneLoaded(Handle<Scene> loaded);

    bool BeginUnload();
    void UnloadSceneAsset();
    void FinishUnload();
    void ReleaseBundle();

    void Report(Callback callback);

    SCENE_ASSET_LOAD_STATES _sceneAssetLoadState = SCENE_ASSET_LOAD_STATES::NONE;
    bool _unloadStarted = false;
    std::shared_ptr<IAssetRequest> _sceneBundle;
    /// The manager's callback, which scripts cannot replace: the node has loaded, failed or been unloaded.
    Callback m_onSettled;
};

} // namespace Game
