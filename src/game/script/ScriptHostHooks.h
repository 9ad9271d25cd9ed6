#pragma once

#include "runtime/tether/LuaState.h"

#include <functional>

namespace Game {

/// What the floors above the script host hand it, since it may not include them. The part that fills a hook
/// registers itself from its own file at static initialisation, as component types do, so that every program
/// that links the game whole has them. An empty hook is skipped. Main thread only.
struct ScriptHostHooks {
    /// Registers the bound classes and the bridge to the program's delegates in a new state.
    std::function<void(Tether::LuaState&)> installBindings;
    /// Once "Main.lua" has run: hands the scripts the game tables.
    std::function<void()> handOverTables;
    /// How far the start-up has come, from 0 to 1, for the screen that shows it.
    std::function<void(float)> reportProgress;

    /// The one set, made on first use, so that it exists whichever file registers first.
    static ScriptHostHooks& Get();
};

} // namespace Game
