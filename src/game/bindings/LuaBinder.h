#pragma once

#include "game/core/Prelude.h"

namespace Tether {
class LuaState;
class Module;
} // namespace Tether

namespace Game {

/// Decides what scripts can see of the program. Main thread only.
class LuaBinder {
public:
    /// Fills a new state with every bound class and delegate constructor, and logs how long that took. Call
    /// it once for a state, before any script runs.
    static void Bind(Tether::LuaState& state);

    /// The tree that Bind installs.
    static const Tether::Module& Modules();
};

} // namespace Game
