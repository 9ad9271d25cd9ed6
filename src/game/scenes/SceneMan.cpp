/*
 * Moves scene nodes through three process-wide tables as they load, settle and unload. Load files
 * a new node as loading and starts it; the node reports back to OnSceneNodeSettled, which refiles
 * it by its state and raises the events. An unload by name files the node as unloading before
 * starting it, so that the report finds it there. The current scene is held only as a name in the
 * manager, and loaded nodes are switched on or off by comparing their names with it.
 */
#include "game/scenes/SceneMan.h"

#include "base/Log.h"
#include "base/OrderedMap.h"
#include "base/text/Format.h"
#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/routines/Operation.h"
#include "game/filesystem/CFileSystem.h"
#include "game/scenes/SceneEx.h"

#include <filesystem>

namespace Game {
namespace {

using Node = std::shared_ptr<SceneNode>;
using Nodes = OrderedMap<std::string, Node>;

/// A name is in at most one of them.
struct Dicts {
    Nodes SceneLoadingDict;
    Nodes SceneLoadedDict;
    Nodes SceneUnloadingDict;
};

Dicts& Known() {
    return NeverDestroyed<Dicts>();
}

// The scenes that they name end with the engine, and a later start, as in tests, begins with none.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { Known() = {}; });

Node Find(const Nodes& nodes, const std::string& sceneName) {
    const Node* node = nodes.Find(sceneName);
    return node ? *node : nullptr;
}

/// The name may belong to a newer node by now.
bool Remove(Nodes& nodes, const Node& node) {
    return Find(nodes, node->sceneName) == node && nodes.Remove(node->sceneName);
}

bool TryGetProgress(const Node& node, float& progress) {
    const bool isRunning = node && node->sceneAsyncOperation;
    progress = isRunning ? node->sceneAsyncOperation->Progress() : 0;
    return isRunning;
}

} // namespace

bool SceneMan::LoadSceneBackground(const std::string& sceneName, bool loadFromBundle) {
    return Load(sceneName, &SceneNode::Load, loadFromBundle);
}

bool SceneMan::LoadSceneSync(const std::string& sceneName, bool loadFromBundle) {
    return Load(sceneName, &SceneNode::LoadSync, loadFromBundle);
}

// Both ways of loading share these checks and differ only in the SceneNode member passed in.
bool SceneMan::Load(const std::string& sceneName, bool (SceneNode::*load)(bool), bool loadFromBundle) {
    if (const Node node = Find(Known().SceneLoadedDict, sceneName)) {
        // This also applies the on or off state again and, if no scene is current, makes this one
        // current.
        OnSceneNodeLoaded(node);
        return true;
    }
    if (IsSceneLoading(sceneName)) {
        Log::Info(Format("Scene:{0} already loading, muti-calling", sceneName));
        return false;
    }
    if (IsSceneUnLoading(sceneName)) {
        Log::Error(Format("Scene:{0} unloading", sceneName));
        return false;
    }
    const auto node = std::make_shared<SceneNode>(sceneName);
    // The callback and the table entry are in place before the load starts, because a load that
    // settles within the call reports at once and has to find its node in SceneLoadingDict.
    // shared_from_this needs the manager to be owned by a shared_ptr.
    node->m_onSettled = {shared_from_this(), &SceneMan::OnSceneNodeSettled};
    Known().SceneLoadingDict.Add(sceneName, node);
    return (*node.*load)(loadFromBundle);
}

void SceneMan::OnSceneNodeSettled(const Node& node) {
    if (node->State() == SceneNode::SCENE_ASSET_LOAD_STATES::LOADED_ASSET) {
        // A node taken for unloading while it was still loading has left the loading table, so the
        // first Remove fails and a late report of success is not announced.
        if (Remove(Known().SceneLoadingDict, node) && Known().SceneLoadedDict.Add(node->sceneName, node))
            OnSceneNodeLoaded(node);
    } else if (Remove(Known().SceneUnloadingDict, node)) {
        // The node has left its table by now, so a listener may load the same name again at once.
        RaiseGuarded(onSceneNodeUnloaded, node);
    } else if (Remove(Known().SceneLoadingDict, node) || Remove(Known().SceneLoadedDict, node)) {
        // It failed to load, or a script unloaded the node itself.
        ForgetCurrent(node->sceneName);
    }
}

void SceneMan::OnSceneNodeLoaded(const Node& node) {
    // With nothing current, loading A and then B makes A current and switches it on; B then
    // differs from the current name and is switched off.
    if (_curActiveSceneName.empty())
        _curActiveSceneName = node->sceneName;
    node->SetActive(node->sceneName == _curActiveSceneName);
    RaiseGuarded(onSceneNodeLoaded, node);
}

void SceneMan::UnloadSceneBackground(const std::string& sceneName) {
    if (const Node node = TakeForUnloading(sceneName))
        node->Unload();
}

void SceneMan::UnloadSceneBackgroundSync(const std::string& sceneName) {
    if (const Node node = TakeForUnloading(sceneName))
        node->UnloadSync();
}

Node SceneMan::TakeForUnloading(const std::string& sceneName) {
    // From here nothing is current until SetCurActiveScene names a scene or the next one finishes
    // loading.
    ForgetCurrent(sceneName);
    for (Nodes* nodes : {&Known().SceneLoadingDict, &Known().SceneLoadedDict}) {
        if (const Node node = Find(*nodes, sceneName)) {
            // Filed before the caller starts the unload, since the node's report is looked up in
            // this table. Until that report, Load refuses the name.
            Known().SceneUnloadingDict.Add(sceneName, node);
            Remove(*nodes, node);
            return node;
        }
    }
    return nullptr;
}

void SceneMan::ForgetCurrent(const std::string& sceneName) {
    if (_curActiveSceneName == sceneName)
        _curActiveSceneName.clear();
}

bool SceneMan::SetCurActiveScene(const std::string& sceneName) {
    if (!IsSceneLoaded(sceneName) && !IsSceneLoading(sceneName)) {
        Log::Error(Format("Can't find scene {0}, please Load Scene First", sceneName));
        return false;
    }
    // Choosing the current scene again only puts its fog back; no object is switched.
    if (_curActiveSceneName == sceneName) {
        FlushCurSceneFog();
        return true;
    }
    // If the new scene is still loading, no loaded node matches the name, so all of them go off
    // until it arrives and OnSceneNodeLoaded switches it on.
    _curActiveSceneName = sceneName;
    // A copy here and below, since the objects' callbacks may load and unload.
    for (const auto& [name, node] : Nodes(Known().SceneLoadedDict))
        node->SetActive(name == _curActiveSceneName);
    return true;
}

void SceneMan::FlushCurSceneFog() {
    SceneEx::FlushSceneFog(_curActiveSceneName);
}

void SceneMan::ClearAllScenes(const std::vector<std::string>& exceptions) {
    for (Nodes* nodes : {&Known().SceneLoadingDict, &Known().SceneLoadedDict}) {
        for (const auto& [name, node] : Nodes(*nodes)) {
            // The loop walks a copy, so Remove checks that the node is still filed, as an earlier
            // Unload may have led to its removal. A node unloaded here is in no table when it
            // reports, so OnSceneNodeSettled does nothing with it, and IsSceneUnLoading does not
            // know it.
            if (!std::ranges::count(exceptions, name) && Remove(*nodes, node))
                node->Unload();
        }
    }
}

bool SceneMan::Release() {
    ClearAllScenes();
    onSceneNodeLoaded.Clear();
    onSceneNodeUnloaded.Clear();
    return true;
}

bool SceneMan::IsSceneLoading(const std::string& sceneName) {
    return Known().SceneLoadingDict.Contains(sceneName);
}

bool SceneMan::IsSceneLoaded(const std::string& sceneName) {
    return Known().SceneLoadedDict.Contains(sceneName);
}

bool SceneMan::IsSceneUnLoading(const std::string& sceneName) {
    return Known().SceneUnloadingDict.Contains(sceneName);
}

bool SceneMan::TryGetSceneLoadingProgress(const std::string& sceneName, float& progress) {
    return TryGetProgress(Find(Known().SceneLoadingDict, sceneName), progress);
}

bool SceneMan::TryGetSceneUnLoadingProgress(const std::string& sceneName, float& progress) {
    return TryGetProgress(Find(Known().SceneUnloadingDict, sceneName), progress);
}

std::string SceneMan::GetSceneAssetPath(const std::string& sceneName) {
    // Drops directories and the last extension: "Maps/Town.plinth" and "Town" both give
    // "Assets/ArtImport/Art_scene/Town.plinth". A name with a dot of its own, such as "Town.v2",
    // is cut to "Town" too.
    const std::string stem = std::filesystem::path(sceneName).stem();
    return Format(SceneAssetPathFormat, stem);
}

std::string SceneMan::GetSceneBundleName(const std::string& sceneName) {
    const auto info = CFileSystem::TryGetAssetFileInfo(GetSceneAssetPath(sceneName));
    return info && info->belongBundle ? info->belongBundle->path : "";
}

std::string SceneMan::GetCurActiveSceneName() const {
    return Scenes::Active()->Name();
}

Handle<Scene> SceneMan::GetCurActiveScene() const {
    return Scenes::Active();
}

std::vector<Handle<Scene>> SceneMan::GetAllScenes() const {
    return Scenes::All();
}

} // namespace Game
