#pragma once

#include "engine/host/Application.h"
#include "game/core/Prelude.h"

namespace Game {

/// The script host's switches, for a developer to set before it starts.
struct GameLuaConfig {
    /// The folder under which the search paths lie.
    static std::string FrameworkRoot() { return Application::DataFolder().string(); }

    /// Prepares the state for a remote debugger.
    static inline bool openZbsDebugger = false;
    /// Makes a desktop's `Util.DataPath` the package.
    static inline bool DebugMode = false;
};

} // namespace Game
