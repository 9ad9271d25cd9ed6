/*
 * Remembers how a scene looked when it was first loaded or activated, and puts that back later.
 * Scene events fill the shared caches: loading records which root objects were on, and activation
 * records or restores light probes and fog. SetActive then uses the recorded flags to bring a
 * scene back without turning on roots that began off. Initialize has to run before a scene loads
 * for its flags to be recorded by the event.
 */
#include "game/core/scenes/SceneEx.h"

#include "base/NeverDestroyed.h"
#include "engine/graphics/components/RenderSettings.h"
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
    std::unordered_map<Handle<Scene>, SceneStates> states;
    std::unordered_map<std::string, Handle<LightProbes>> lightProbes;
    std::unordered_map<std::string, FogStates> fog;
};

Caches& Cached() {
    return NeverDestroyed<Caches>();
}

// Copies both ways, from the settings to the cache and back, because both types use the same
// member names. A further fog setting has to be added to FogStates and here.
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
    Cached().lightProbes.erase(scene->Name());
    ClearStateCache(scene);
}

void OnActiveSceneChanged(const Handle<Scene>&, const Handle<Scene>& scene) {
    // An earlier handler may have moved on to another scene.
    if (!scene || scene != Scenes::Active())
        return;
    RenderSettings& settings = RenderSettings::Current();
    // The first activation stores the present probes and assigns them back unchanged; later ones
    // assign the stored probes until the scene is unloaded.
    settings.lightProbes =
        Cached().lightProbes.try_emplace(scene->Name(), settings.lightProbes).first->second;
    // Fog is kept by scene name and outlives an unloading, so a scene that is loaded again gets
    // its first fog back.
    if (Cached().fog.contains(scene->Name()))
        FlushSceneFog(scene->Name());
    else
        CopyFog(settings, Cached().fog[scene->Name()]);
}

void Disconnect() {
    Scenes::Loaded() -= &CacheSceneStates;
    Scenes::Unloaded() -= &OnSceneUnloaded;
    Scenes::ActiveChanged() -= &OnActiveSceneChanged;
}

} // namespace

void Initialize() {
    // Removing the handlers first keeps a repeated call from subscribing them twice.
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
    const auto found = Cached().states.find(scene);
    const SceneStates states = found == Cached().states.end() ? SceneStates() : found->second;
    for (const Handle<SceneObject>& object : scene->RootObjects()) {
        // With roots A on and B off at loading, off turns both off, and on restores A to true and
        // B to false. A root without a recorded flag is left as it is.
        if (object && !on)
            object->SetActive(false);
        else if (object && states.contains(object->InstanceId()))
            object->SetActive(states.at(object->InstanceId()));
    }
}

void CacheSceneStates(const Handle<Scene>& scene) {
    // The first record wins. Flags taken again after SetActive(scene, false) would say that each
    // root is off, and nothing would come back on.
    if (!scene || Cached().states.contains(scene))
        return;
    SceneStates& states = Cached().states[scene];
    for (const Handle<SceneObject>& object : scene->RootObjects())
        states[object->InstanceId()] = object->IsActiveSelf();
}

void ClearStateCache(const Handle<Scene>& scene) {
    Cached().states.erase(scene);
}

void ClearAllCache() {
    Cached() = {};
}

void FlushSceneFog(const std::string& sceneName) {
    if (const auto found = Cached().fog.find(sceneName); found != Cached().fog.end())
        CopyFog(found->second, RenderSettings::Current());
}

} // namespace Game::SceneEx
