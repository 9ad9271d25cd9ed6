#pragma once

#include "engine/scene/Scenes.h"
#include "game/core/Prelude.h"

namespace Game {

/// Switches loaded scenes on and off by the last part of their names, whoever loaded them.
struct SceneManUtility : Scenes {
    /// Also makes it the engine's active scene. False for one that is not loaded.
    static bool SetActiveScene(const std::string& sceneName);
    static void SetInactiveScene(const std::vector<std::string>& inactiveSceneNames);
    static std::vector<Handle<Scene>> GetAllScenes() { return All(); }
};

} // namespace Game
