#pragma once

#include <span>

struct lua_State;

// What every state has, and the C modules that it may open. Private to the layer.
namespace Tether {

class Module;

struct NativeModule {
    const char* name;
    int (*open)(lua_State*);
    /// False for one that waits until it is required.
    bool eager = true;
};

/// In the order in which they are opened.
std::span<const NativeModule> NativeModules();

int luaopen_pb(lua_State* L);
int luaopen_libluabitwise(lua_State* L);
int luaopen_libluabpack(lua_State* L);
int luaopen_liblualongnumber(lua_State* L);

/// `Debugger`, `int64`, `uint64`, and the delegates and event objects under `TetherRuntime`.
const Module& RuntimeClasses();

void DescribeLongIntegers(Module& module);
void DescribeDelegateClasses(Module& module);

} // namespace Tether
