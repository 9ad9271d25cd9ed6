#pragma once

#include "engine/scene/Scene.h"
#include "game/core/Prelude.h"

/// Remembers what a scene was like, so that it can be switched off and on again: which of its top-level
/// objects were on when it was loaded, and the fog and light probes with which it first became active. Main
/// thread only.
namespace Game::SceneEx {

/// Starts and stops listening to the engine's scene events. Release also forgets everything.
void Initialize();
void Release();

/// Off switches every top-level object off. On restores the recorded ones and leaves later ones as they are.
void SetActive(const Handle<Scene>& scene, bool on);

/// Records the top-level objects, unless that has been done.
void CacheSceneStates(const Handle<Scene>& scene);
void ClearStateCache(const Handle<Scene>& scene);
void ClearAllCache();

/// Puts the fog recorded under the name in force, if there is any. It outlives its scene.
void FlushSceneFog(const std::string& sceneName);

} // namespace Game::SceneEx
