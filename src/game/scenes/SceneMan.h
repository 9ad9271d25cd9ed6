#pragma once

#include "base/Event.h"
#include "game/core/Singleton.h"
#include "game/scenes/SceneNode.h"

#include <optional>

namespace Game {

/// Loads the game's scenes beside each other and keeps one of them current: its top-level objects are on, and
/// those of the others off. Which scenes are loading, loaded and unloading is known process-wide, and their
/// names are compared exactly. Main thread only.
class SceneMan final : public Singleton<SceneMan>, public std::enable_shared_from_this<SceneMan> {
public:
    /// A scene's path in the asset index.
    static constexpr char SceneAssetPathFormat[] = "Assets/ArtImport/Art_scene/{0}.plinth";

    /// A loaded scene is only reported again. False, with a line in the log, for one that is loading or
    /// unloading, or is known at once not to load. The first scene to load while none is current becomes
    /// current.
    bool LoadSceneBackground(const std::string& sceneName, bool loadFromBundle = true);
    bool LoadSceneSync(const std::string& sceneName, bool loadFromBundle = true);

    void UnloadSceneBackground(const std::string& sceneName);
    void UnloadScene(const std::string& sceneName) { UnloadSceneBackground(sceneName); }
    void UnloadSceneBackgroundSync(const std::string& sceneName);

    /// A scene that is still loading shows when it has loaded. False for any other that is not loaded.
    bool SetCurActiveScene(const std::string& sceneName);
    void FlushCurSceneFog();

    /// The same by a scene template's id; an unknown one is logged. They need the game tables, and so are
    /// defined beside GP_Consts.
    bool LoadSceneBackgroundByID(int id, bool loadFromBundle = true);
    void UnloadSceneBackgroundByID(int id);
    void UnloadSceneBackgroundByIDSync(int id);
    bool SetCurActiveSceneByID(int sceneID);

    /// Unloads without telling onSceneNodeUnloaded, and leaves the current scene's name as it is.
    void ClearAllScenes(const std::vector<std::string>& exceptions = {});
    /// Clears all scenes and both events.
    bool Release();

    static bool IsSceneLoading(const std::string& sceneName);
    static bool IsSceneLoaded(const std::string& sceneName);
    static bool IsSceneUnLoading(const std::string& sceneName);
    /// False and 0 unless the engine is at work on the scene, so also while its bundle loads.
    static bool TryGetSceneLoadingProgress(const std::string& sceneName, float& progress);
    static bool TryGetSceneUnLoadingProgress(const std::string& sceneName, float& progress);
    /// The scene's path in the file system's index.
    static std::string GetSceneAssetPath(const std::string& sceneName);
    /// "" for a scene that is in no bundle.
    static std::string GetSceneBundleName(const std::string& sceneName);

    /// These three ask the engine, whose active scene need not be the current one.
    std::string GetCurActiveSceneName() const;
    Handle<Scene> GetCurActiveScene() const;
    std::vector<Handle<Scene>> GetAllScenes() const;

    Event<void(const std::shared_ptr<SceneNode>&)> onSceneNodeLoaded;
    Event<void(const std::shared_ptr<SceneNode>&)> onSceneNodeUnloaded;

private:
    using Node = std::shared_ptr<SceneNode>;

    bool Load(const std::string& sceneName, bool (SceneNode::*load)(bool), bool loadFromBundle);
    Node TakeForUnloading(const std::string& sceneName);
    void OnSceneNodeSettled(const Node& node);
    void OnSceneNodeLoaded(const Node& node);
    void ForgetCurrent(const std::string& sceneName);

    std::string _curActiveSceneName;
};

} // namespace Game
