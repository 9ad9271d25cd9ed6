#pragma once

#include "engine/Prelude.h"

struct lua_State;

/// The layer between the game and its Lua scripts; docs/scripting.md is its manual.
namespace Tether {

using namespace Base;

/// A script failed, or a script value is not what was asked for. A script's error carries its traceback.
class LuaException : public Error {
public:
    using Error::Error;
};

} // namespace Tether
