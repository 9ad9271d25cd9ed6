#pragma once

#include "game/core/Prelude.h"
#include "runtime/tether/binding/Class.h"

namespace Game {

using Tether::Class;
using Tether::Defaults;
using Tether::Enum;
using Tether::GenericName;
using Tether::Library;
using Tether::LuaFunction;
using Tether::LuaTable;
using Tether::Module;
using Tether::Record;
using Tether::Rest;
using Tether::ValueClass;

/// Hands LuaBinder a function that describes classes of one module; "" is the global one. It stands at
/// namespace scope in the file that has the function: `const Bindings bindings("Corvid.Lua", BindUtil);`
/// The order of these does not matter, not even for bases; Catalogue.cpp gives the classes theirs.
struct Bindings {
    Bindings(const char* modulePath, void (*describe)(Module& module));
};

} // namespace Game
