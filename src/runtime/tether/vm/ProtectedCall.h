#pragma once

#include "runtime/tether/vm/Vm.h"

namespace Tether {

/// One call from the program into a script: construct it, push the arguments, Run it, read the results. The
/// stack is as before once it is destroyed, however that comes about. Calls may nest.
class ProtectedCall {
public:
    /// Throws LuaException when the function is empty or released.
    [[gnu::always_inline]] ProtectedCall(const LuaBaseRef& function, int arguments)
        : ProtectedCall(MachineOf(function), arguments) {
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, function.m_slot->reference);
    }

    /// Calls a C function, so that it may use the parts of Lua's interface that raise errors.
    ProtectedCall(Vm& vm, lua_CFunction function, int arguments) : ProtectedCall(vm, arguments) {
        lua_pushcfunction(m_state, function);
    }

    ProtectedCall(const ProtectedCall&) = delete;

    [[gnu::always_inline]] ~ProtectedCall() {
        lua_settop(m_state, m_top);
        --m_vm.m_depth;
        if (!m_vm.m_leases.empty() || m_vm.m_closing)
            m_vm.AfterCall();
    }

    lua_State* State() const { return m_state; }

    /// Keeps that many results, or all for kAllResults. Throws LuaException with the script's traceback.
    void Run(int arguments, int results) {
        if (lua_pcall(m_state, arguments, results, m_top + 1) != 0)
            Fail(lua_tostring(m_state, -1));
    }

    int FirstResult() const { return m_top + 2; }

    static constexpr int kAllResults = LUA_MULTRET;

private:
    /// What converting an argument or a result may need above the arguments themselves.
    static constexpr int kWorkingRoom = 12;

    [[gnu::always_inline]] ProtectedCall(Vm& vm, int arguments)
        : m_vm(vm), m_state(vm.m_main), m_top(lua_gettop(m_state)) {
        if (vm.m_depth > 0 || m_top + arguments + kWorkingRoom > LUA_MINSTACK)
            CheckRoom(vm, arguments + kWorkingRoom);
        ++vm.m_depth;
        lua_rawgeti(m_state, LUA_REGISTRYINDEX, Vm::kTracebackSlot);
    }

    static Vm& MachineOf(const LuaBaseRef& function) {
        if (!function.m_slot || !function.m_slot->vm->IsOpen())
            Fail("LuaFunction has been disposed");
        return *function.m_slot->vm;
    }

    static void CheckRoom(const Vm& vm, int values);
    [[noreturn]] static void Fail(const char* message);

    Vm& m_vm;
    lua_State* m_state;
    int m_top;
};

} // namespace Tether
