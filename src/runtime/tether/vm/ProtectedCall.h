#pragma once

#include "runtime/tether/LuaBaseRef.h"

namespace Tether {

/// One call from the program into a script: construct it, push the arguments, Run it, read the results. The
/// stack is as before once it is destroyed, however that comes about. Calls may nest.
class ProtectedCall {
public:
    /// Throws LuaException when the function is empty or released.
    ProtectedCall(const LuaBaseRef& function, int arguments);

    /// Calls a C function, so that it may use the parts of Lua's interface that raise errors.
    ProtectedCall(Vm& vm, int (*function)(lua_State*), int arguments);

    ProtectedCall(const ProtectedCall&) = delete;
    ~ProtectedCall();

    lua_State* State() const { return m_state; }

    /// Keeps that many results, or all for kAllResults. Throws LuaException with the script's traceback.
    void Run(int arguments, int results);

    int FirstResult() const { return m_top + 2; }

    static constexpr int kAllResults = -1;

private:
    void Begin(int arguments);

    Vm* m_vm;
    lua_State* m_state = nullptr;
    int m_top = 0;
};

} // namespace Tether
