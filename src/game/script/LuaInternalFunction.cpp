#include "game/script/LuaInternalFunction.h"

#include "base/NeverDestroyed.h"
#include "game/core/Prelude.h"
#include "runtime/tether/LuaState.h"
#include "runtime/tether/binding/Class.h"

#include <lua.hpp>

namespace Game {
namespace {

using Tether::Library;
using Tether::LuaTable;
using Tether::Module;

/// The registry's entry for the state that a script's functions act on.
constexpr const char* kStateKey = "LuaInternalFunction.state";

/// A table sets the environment and nil clears it; anything else is ignored.
int SetLoaderEnv(lua_State* L) {
    lua_getfield(L, LUA_REGISTRYINDEX, kStateKey);
    auto* const state = static_cast<Tether::LuaState*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    if (state && (lua_istable(L, 1) || lua_isnil(L, 1)))
        state->SetLoaderEnv(LuaTable(L, 1));
    return 0;
}

struct InternalFunctions : Module {
    InternalFunctions() {
        Library(*this, "LuaInternalFunction")
            .Raw("SetLoaderEnv", SetLoaderEnv)
            .Function("Int64ToNumber", [](std::int64_t value) { return static_cast<double>(value); })
            .Function("UInt64ToNumber", [](std::uint64_t value) { return static_cast<double>(value); });
    }
};

} // namespace

void RegisterInternalFunction(Tether::LuaState& state) {
    state.Install(NeverDestroyed<InternalFunctions>());
    state.Protected([&](lua_State* L) {
        lua_pushlightuserdata(L, &state);
        lua_setfield(L, LUA_REGISTRYINDEX, kStateKey);
    });
}

} // namespace Game
