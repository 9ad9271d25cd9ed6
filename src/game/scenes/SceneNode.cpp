#include "game/scenes/SceneNode.h"

#include "base/Log.h"
#include "engine/assets/SceneLoader.h"
#include "game/core/events/GameEventManager.h"
#include "game/filesystem/DamagedFiles.h"
#include "game/filesystem/assets/AssetManager.h"
#include "game/scenes/SceneEx.h"
#include "game/scenes/SceneMan.h"

namespace Game {

using enum SceneNode::SCENE_ASSET_LOAD_STATES;

SceneNode::SceneNode(std::string name)
    : sceneName(std::move(name)), sceneBundlePath(SceneMan::GetSceneBundleName(sceneName)) {}

bool SceneNode::Load(bool loadFromBundle) {
    const auto self = shared_from_this();
    if (!BeginLoad())
        return false;
    if (loadFromBundle && !sceneBundlePath.empty())
        _sceneBundle = AssetManager::Instance()->LoadBundleAsync(sceneBundlePath, nullptr);
    if (_sceneBundle && !_sceneBundle->isDone()) {
        _sceneBundle->onFinished += [self](IAssetRequest&) {
            if (self->_sceneAssetLoadState == LOADING_BUNDLE)
                self->LoadSceneAsset();
        };
    } else {
        LoadSceneAsset();
    }
    return _sceneAssetLoadState != UNLOADED_ASSET;
}

bool SceneNode::LoadSync(bool loadFromBundle) {
    const auto self = shared_from_this();
    if (!BeginLoad())
        return false;
    // From here on an unload waits for the scene, even one that a callback of the bundle asks for.
    _sceneAssetLoadState = LOADING_ASSET;
    if (loadFromBundle && !sceneBundlePath.empty())
        _sceneBundle = AssetManager::Instance()->LoadBundle(sceneBundlePath);
    if (!SceneLoader::Exists(sceneName))
        ReportNotFound();
    const Handle<Scene> loaded = SceneLoader::Load(sceneName, LoadSceneMode::Additive);
    const bool succeeded = static_cast<bool>(loaded);
    OnSceneLoaded(loaded);
    return succeeded;
}

bool SceneNode::BeginLoad() {
    if (_sceneAssetLoadState != NONE) {
        Log::Error("The node of the scene " + sceneName + " has been used already");
        return false;
    }
    _sceneAssetLoadState = LOADING_BUNDLE;
    return true;
}

void SceneNode::LoadSceneAsset() {
    _sceneAssetLoadState = LOADING_ASSET;
    if (!SceneLoader::Exists(sceneName)) {
        ReportNotFound();
        Log::Error("Cannot find the scene " + sceneName);
        return OnSceneLoaded(nullptr);
    }
    sceneAsyncOperation = SceneLoader::LoadAsync(sceneName, LoadSceneMode::Additive);
    sceneAsyncOperation->completed += [self = shared_from_this()](Operation& operation) {
        self->OnSceneLoaded(operation.Result().As<Scene>());
    };
}

// Neither in its bundle nor in the package: the bundle may have lost the scene's name, or the map may have.
void SceneNode::ReportNotFound() const {
    DamagedFiles::ReportMissing(SceneMan::GetSceneAssetPath(sceneName));
}

void SceneNode::OnSceneLoaded(Handle<Scene> loaded) {
    sceneAsyncOperation.reset();
    scene = std::move(loaded);
    if (_unloadStarted)
        return scene ? UnloadSceneAsset() : FinishUnload();
    if (!scene) {
        _sceneAssetLoadState = UNLOADED_ASSET;
        ReleaseBundle();
        return Report(nullptr);
    }
    _sceneAssetLoadState = LOADED_ASSET;
    Report(onSceneNodeLoaded);
    GameEventManager::Instance()->SendEvent("C_SCENE_LOADED", {sceneName});
}

void SceneNode::Unload() {
    if (BeginUnload())
        UnloadSceneAsset();
}

void SceneNode::UnloadSync() {
    const auto self = shared_from_this();
    if (!BeginUnload())
        return;
    _sceneAssetLoadState = UNLOADING_ASSET;
    Scenes::Unload(scene);
    FinishUnload();
}

/// True when there is a scene to unload now.
bool SceneNode::BeginUnload() {
    if (_sceneAssetLoadState == NONE || _sceneAssetLoadState == UNLOADED_ASSET ||
        std::exchange(_unloadStarted, true))
        return false;
    onSceneNodeLoaded = nullptr;
    SceneEx::ClearStateCache(scene);
    if (_sceneAssetLoadState != LOADING_BUNDLE)
        return _sceneAssetLoadState == LOADED_ASSET;
    FinishUnload();
    return false;
}

void SceneNode::UnloadSceneAsset() {
    _sceneAssetLoadState = UNLOADING_ASSET;
    sceneAsyncOperation = SceneLoader::UnloadAsync(scene);
    sceneAsyncOperation->completed += [self = shared_from_this()](Operation&) { self->FinishUnload(); };
}

void SceneNode::FinishUnload() {
    const auto self = shared_from_this();
    _sceneAssetLoadState = UNLOADED_ASSET;
    sceneAsyncOperation.reset();
    ReleaseBundle();
    Report(onSceneNodeUnloaded);
    GameEventManager::Instance()->SendEvent("C_SCENE_UNLOADED", {sceneName});
}

void SceneNode::ReleaseBundle() {
    if (const auto request = std::exchange(_sceneBundle, nullptr))
        AssetManager::Instance()->m_factory.FreeBundleRequest(*request);
}

void SceneNode::Report(Callback callback) {
    const auto self = shared_from_this();
    for (const Callback& each : {callback, m_onSettled}) {
        if (each)
            Guarded([&] { each(self); });
    }
}

bool SceneNode::SetActive(bool on) {
    const bool accepted = !on || Scenes::SetActive(scene);
    SceneEx::SetActive(scene, on);
    return accepted;
}

} // namespace Game
