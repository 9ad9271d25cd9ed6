/*
 * Keeps three process-wide caches that the engine's scene events fill once Initialize has
 * connected the handlers. Loading records which root objects are on, and unloading drops that
 * record and the light probes. Becoming active records the fog and probes the first time and puts
 * the recorded ones back after that. Object states are keyed by scene handle but fog and probes by
 * scene name, so two scenes of the same name share those.
 */
#include "game/scenes/SceneEx.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/components/RenderSettings.h"
#include "engine/host/Frame.h"
#include "engine/scene/Scenes.h"

namespace Game::SceneEx {
namespace {

/// Whether each top-level object was on, by instance id.
using SceneStates = std::unordered_map<int, bool>;

struct FogStates {
    bool fog;
    FogMode fogMode;
    Color fogColor;
    float fogDensity;
    float fogStartDistance;
    float fogEndDistance;
};

struct Caches {
    std::unordered_map<Handle<Scene>, SceneStates> s_Cache;
    std::unordered_map<std::string, Handle<LightProbes>> _lightProbesCache;
    std::unordered_map<std::string, FogStates> _fogStatesCache;
};

Caches& Cached() {
    return NeverDestroyed<Caches>();
}

// What they remember belongs to scenes that end with the engine.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, [] { Cached() = {}; });

// Serves both directions, recording and restoring, because FogStates and RenderSettings name these
// members alike. A further fog setting has to be added to the struct and here.
template <class To, class From>
void CopyFog(const From& from, To& to) {
    to.fog = from.fog;
    to.fogMode = from.fogMode;
    to.fogColor = from.fogColor;
    to.fogDensity = from.fogDensity;
    to.fogStartDistance = from.fogStartDistance;
    to.fogEndDistance = from.fogEndDistance;
}

void OnSceneUnloaded(const Handle<Scene>& scene) {
    // If a scene of this name is loaded and becomes active again, its probes are recorded afresh.
    Cached()._lightProbesCache.erase(scene->Name());
    ClearStateCache(scene);
}

void OnActiveSceneChanged(const Handle<Scene>&, const Handle<Scene>& scene) {
    // An earlier handler may have moved on to another scene.
    if (!scene || scene != Scenes::Active())
        return;
    RenderSettings& settings = RenderSettings::Current();
    // One call records and restores. On the first visit it stores the probes in force and assigns
    // them back unchanged; on later visits try_emplace keeps the stored entry, and that one is
    // assigned.
    settings.lightProbes =
        Cached()._lightProbesCache.try_emplace(scene->Name(), settings.lightProbes).first->second;
    if (Cached()._fogStatesCache.contains(scene->Name()))
        FlushSceneFog(scene->Name());
    else
        CopyFog(settings, Cached()._fogStatesCache[scene->Name()]);
}

// Also before the first connection.
void Disconnect() {
    Scenes::Loaded().Remove(&CacheSceneStates);
    Scenes::Unloaded().Remove(&OnSceneUnloaded);
    Scenes::ActiveChanged().Remove(&OnActiveSceneChanged);
}

} // namespace

void Initialize() {
    // Removing first keeps a second Initialize from connecting each handler twice.
    Disconnect();
    Scenes::Loaded() += &CacheSceneStates;
    Scenes::Unloaded() += &OnSceneUnloaded;
    Scenes::ActiveChanged() += &OnActiveSceneChanged;
}

void Release() {
    Disconnect();
    ClearAllCache();
}

void SetActive(const Handle<Scene>& scene, bool on) {
    if (!scene)
        return;
    // A copy, since the objects' callbacks may unload the scene.
    const auto found = Cached().s_Cache.find(scene);
    const SceneStates states = found == Cached().s_Cache.end() ? SceneStates() : found->second;
    for (const Handle<SceneObject>& object : scene->RootObjects()) {
        if (object && !on)
            object->SetActive(false);
        else if (object && states.contains(object->InstanceId()))
            object->SetActive(states.at(object->InstanceId()));
    }
}

void CacheSceneStates(const Handle<Scene>& scene) {
    // The first record is kept, since one taken after SetActive had switched the scene off would
    // remember every object as off.
    if (!scene || Cached().s_Cache.contains(scene))
        return;
    SceneStates& states = Cached().s_Cache[scene];
    for (const Handle<SceneObject>& object : scene->RootObjects())
        states[object->InstanceId()] = object->IsActiveSelf();
}

void ClearStateCache(const Handle<Scene>& scene) {
    Cached().s_Cache.erase(scene);
}

void ClearAllCache() {
    Cached() = {};
}

void FlushSceneFog(const std::string& sceneName) {
    if (const auto found = Cached()._fogStatesCache.find(sceneName); found != Cached()._fogStatesCache.end())
        CopyFog(found->second, RenderSettings::Current());
}

} // namespace Game::SceneEx
