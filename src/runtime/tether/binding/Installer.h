#pragma once

#include "runtime/tether/vm/Vm.h"

namespace Tether {

class Module;

/// Builds the tables of a module tree below the global table. Raises Lua errors and throws.
void InstallModule(lua_State* L, const Module& root);

/// The type's tables in this state. They are built at the first need, those of its base before them.
Vm::ClassSlots OpenClass(lua_State* L, const Type& type);

} // namespace Tether
