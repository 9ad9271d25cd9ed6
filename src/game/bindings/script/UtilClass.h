#pragma once

#include "game/bindings/Bindings.h"

namespace Game {

/// What scripts see as the class `Corvid.Lua.Util`. UtilBindings.cpp names it; any other file adds its own
/// entries with `Class<UtilClass>::Extend()`.
struct UtilClass {};

} // namespace Game
