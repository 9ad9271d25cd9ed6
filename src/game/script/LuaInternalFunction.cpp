#include "game/script/LuaInternalFunction.h"

#include "base/NeverDestroyed.h"
#include "game/bindings/Bindings.h"
#include "game/script/LuaScriptMgr.h"

#include <lua.hpp>

namespace Game {
namespace {

/// A table sets the environment and nil clears it; anything else is ignored.
int SetLoaderEnv(lua_State* L) {
    Tether::LuaState* const state = LuaScriptMgr::GetMainState();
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
}

} // namespace Game
