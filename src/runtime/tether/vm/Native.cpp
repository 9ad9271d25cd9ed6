#include "runtime/tether/vm/Native.h"

namespace Tether {
namespace {

/// Callbacks run on the main thread of the machine, also when a coroutine has caused them. LuaJIT notes that
/// the coroutine runs again when a native function returns, but not when it raises an error; compiled code
/// would then leave through the wrong thread's stack. Any call on the coroutine puts that right.
void MakeCurrent(lua_State* L) {
    lua_cpcall(
        L, [](lua_State*) { return 0; }, nullptr);
}

} // namespace

void PushErrorText(lua_State* L, std::string_view message) {
    lua_settop(L, 0);
    MakeCurrent(L);
    // The script's own position says more than that of the accessor code between it and the member.
    for (int level = 1; level <= 3; ++level) {
        lua_settop(L, 0);
        luaL_where(L, level);
        if (!std::string_view(lua_tostring(L, 1)).starts_with("[classes]"))
            break;
    }
    lua_pushlstring(L, message.data(), message.size());
    lua_concat(L, 2);
}

} // namespace Tether
