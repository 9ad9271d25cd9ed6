#include "runtime/tether/vm/ProtectedCall.h"

namespace Tether {

int ProtectedCall::Enter(lua_State* L) {
    auto& inside = *static_cast<Inside*>(lua_touserdata(L, 1));
    lua_settop(L, 0);
    if (!lua_checkstack(L, inside.values + kWorkingRoom)) {
        lua_pushliteral(L, "stack overflow: too many arguments");
        return lua_error(L);
    }
    // Only the program's own exceptions stop here; a script error passes on to the protection.
    try {
        inside.run(L, inside.body);
    } catch (const std::exception&) {
        inside.failure = std::current_exception();
    }
    return 0;
}

void ProtectedCall::RunInside(Inside inside) {
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, Vm::kEnterSlot);
    lua_pushlightuserdata(m_state, &inside);
    Pcall(1, 0);
    if (inside.failure)
        std::rethrow_exception(inside.failure);
}

void ProtectedCall::CheckRoom(const Vm& vm, int values) {
    // Lua does not count native frames, so endless recursion through the program would overrun the thread's
    // stack.
    constexpr int kDeepestNesting = 150;
    if (vm.m_depth >= kDeepestNesting)
        Fail("stack overflow: calls between the program and its scripts nest too deeply");
    if (!lua_checkstack(vm.m_main, values))
        Fail("stack overflow: too many arguments");
}

void ProtectedCall::Fail(const char* message) {
    throw LuaException(message ? message : "a script failed without a message");
}

} // namespace Tether
