#pragma once

#include <lua.hpp>

#include <exception>
#include <string_view>

namespace Tether {

/// Pushes the message as a script error with the position of the calling script in front.
void PushErrorText(lua_State* L, std::string_view message);

/// Makes a Lua C function of one that may throw: an exception becomes a script error with its message.
template <lua_CFunction Body>
int Native(lua_State* L) {
    try {
        return Body(L);
    } catch (const std::exception& error) {
        PushErrorText(L, error.what());
    }
    return lua_error(L);
}

} // namespace Tether
