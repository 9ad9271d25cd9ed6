#pragma once

namespace Tether {
class LuaState;
}

namespace Game {

/// Gives a state the global table `LuaInternalFunction`: `SetLoaderEnv`, which sets that state's loader
/// environment, `Int64ToNumber` and `UInt64ToNumber`.
void RegisterInternalFunction(Tether::LuaState& state);

} // namespace Game
