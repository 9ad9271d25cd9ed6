#include "runtime/tether/vm/ProtectedCall.h"

namespace Tether {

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
