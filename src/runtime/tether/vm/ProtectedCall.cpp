#include "runtime/tether/vm/ProtectedCall.h"

#include "runtime/tether/vm/Vm.h"

namespace Tether {
namespace {

// Lua does not count native frames, so endless recursion through the program would overrun the thread's
// stack.
constexpr int kDeepestNesting = 150;

// What converting an argument or a result may need above the arguments themselves.
constexpr int kWorkingRoom = 12;

[[noreturn, gnu::cold]] void Fail(const char* message) {
    throw LuaException(message ? message : "a script failed without a message");
}

} // namespace

[[gnu::always_inline]] inline void ProtectedCall::Begin(int arguments) {
    m_state = m_vm->m_main;
    m_top = lua_gettop(m_state);
    if (m_vm->m_depth >= kDeepestNesting)
        Fail("stack overflow: calls between the program and its scripts nest too deeply");
    const int room = arguments + kWorkingRoom;
    if ((m_vm->m_depth > 0 || m_top + room > LUA_MINSTACK) && !lua_checkstack(m_state, room))
        Fail("stack overflow: too many arguments");
    ++m_vm->m_depth;
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, Vm::kTracebackSlot);
}

ProtectedCall::ProtectedCall(const LuaBaseRef& function, int arguments) {
    const LuaBaseRef::Slot* slot = function.m_slot.get();
    if (!slot || !slot->vm->IsOpen())
        Fail("LuaFunction has been disposed");
    m_vm = slot->vm.get();
    Begin(arguments);
    lua_rawgeti(m_state, LUA_REGISTRYINDEX, slot->reference);
}

ProtectedCall::ProtectedCall(Vm& vm, lua_CFunction function, int arguments) : m_vm(&vm) {
    Begin(arguments);
    lua_pushcfunction(m_state, function);
}

ProtectedCall::~ProtectedCall() {
    lua_settop(m_state, m_top);
    --m_vm->m_depth;
    if (!m_vm->m_leases.empty())
        m_vm->EndLeases();
    if (m_vm->m_closing && m_vm->m_depth == 0) {
        const auto closing = std::move(m_vm->m_closing);
        closing->Destroy();
    }
}

void ProtectedCall::Run(int arguments, int results) {
    if (lua_pcall(m_state, arguments, results, m_top + 1) != 0)
        Fail(lua_tostring(m_state, -1));
}

} // namespace Tether
