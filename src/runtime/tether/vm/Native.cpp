#include "runtime/tether/vm/Native.h"

namespace Tether {

void PushErrorText(lua_State* L, std::string_view message) {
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
