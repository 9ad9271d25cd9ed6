#pragma once

namespace Tether {
class LuaState;
}

namespace Game {

/// Gives the main state the global table `LuaInternalFunction`: `SetLoaderEnv`, `Int64ToNumber` and
/// `UInt64ToNumber`.
void RegisterInternalFunction(Tether::LuaState& state);

} // namespace Game
