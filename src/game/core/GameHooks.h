#pragma once

#include <functional>
#include <optional>

namespace Game {

/// What the game object and the root component offer the floors below them, which may not include them. The
/// app fills each from its own files at static initialisation; each answers for no game while there is none.
/// Main thread only.
struct GameHooks {
    /// What effects age by: the game's speed, 0 while it is paused.
    std::function<float()> timeScaleWithPaused;
    /// From screen pixels to the user interface's units; nothing while there is no game.
    std::function<std::optional<float>()> resolutionScale;
    /// Frees what the game can do without, as when memory runs low. Throws while there is no root component.
    std::function<void()> cleanupMemory;

    /// The one set, made on first use, so that it exists whichever file registers first.
    static GameHooks& Get();

    /// 1 where nothing answers.
    static float TimeScaleWithPaused();
};

} // namespace Game
