/*
 * Builds one Lua machine, keeps the layer's data in its registry, and tears it down once no call
 * runs in it. The constructor takes the first three registry references in a fixed order, which is
 * how Of finds its machine from a bare Lua thread. References given back from other threads wait
 * in a locked list until ReleaseDropped is called with a Lua state. Leases and a delayed closing
 * both depend on m_depth: AfterCall compares it once a call has returned.
 */
#include "runtime/tether/vm/Vm.h"

#include "base/Sanitizers.h"
#include "runtime/tether/binding/Type.h"
#include "runtime/tether/vm/ProtectedCall.h"
#include "runtime/tether/vm/StackRoom.h"

#include <cstdlib>

#include <luajit.h>

namespace Tether {
namespace {

constexpr int kMachineSlot = 1;

constexpr std::string_view kHelpersSource =
#include "classes.lua.inc"
    ;

lua_State* NewState() {
#ifdef TIDEWAKE_ADDRESS_SANITIZER
    // The sanitizer can neither guard nor search the memory of Lua's own allocator.
    const auto allocate = [](void*, void* block, std::size_t, std::size_t size) -> void* {
        if (size != 0)
            return std::realloc(block, size);
        std::free(block);
        return nullptr;
    };
    return lua_newstate(allocate, nullptr);
#else
    return luaL_newstate();
#endif
}

// Without a `__tostring` this returns no result, which the protected call pads to nil.
// AddTraceback then falls back to its fixed text, as it does for a result that is not a string.
int TextOfMetamethod(lua_State* L) {
    return luaL_callmeta(L, 1, "__tostring") ? 1 : 0;
}

/// The upvalue is TextOfMetamethod, which runs protected, since a handler that fails loses the error.
int AddTraceback(lua_State* L) {
    lua_settop(L, 2);
    if (!lua_isstring(L, 1)) {
        lua_pushvalue(L, lua_upvalueindex(1));
        lua_pushvalue(L, 1);
        if (lua_pcall(L, 1, 1, 0) != 0 || !lua_isstring(L, -1)) {
            lua_settop(L, 2);
            lua_pushfstring(L, "(error object is a %s value)", luaL_typename(L, 1));
        }
        lua_replace(L, 1);
    }
    const char* message = lua_tostring(L, 1);
    // An error that has crossed native code on its way here already tells the whole stack.
    if (std::string_view(message).find("\nstack traceback:") != std::string_view::npos) {
        lua_settop(L, 1);
        return 1;
    }
    // Another thread's trace starts at level 0, its innermost function. On the handler's own
    // thread level 0 is this handler, so the trace starts at 1.
    if (lua_isthread(L, 2))
        luaL_traceback(L, lua_tothread(L, 2), message, 0);
    else
        luaL_traceback(L, L, message, 1);
    return 1;
}

} // namespace

Vm::Vm() : m_main(NewState()) {
    if (!m_main)
        throw LuaException("cannot create a Lua state");
    lua_pushlightuserdata(m_main, this);
    // On a fresh registry luaL_ref hands out 1, 2 and 3 in turn. A reference taken before or
    // between these three would shift the constants, which the check below catches.
    const int machineSlot = luaL_ref(m_main, LUA_REGISTRYINDEX);
    lua_pushcfunction(m_main, TextOfMetamethod);
    lua_pushcclosure(m_main, AddTraceback, 1);
    const int tracebackSlot = luaL_ref(m_main, LUA_REGISTRYINDEX);
    lua_pushcfunction(m_main, ProtectedCall::Enter);
    const int enterSlot = luaL_ref(m_main, LUA_REGISTRYINDEX);
    if (machineSlot != kMachineSlot || tracebackSlot != kTracebackSlot || enterSlot != kEnterSlot)
        throw LuaException("this build of Lua numbers its references in an unknown way");
    luaL_openlibs(m_main);
    StackRoom::GuardLibraries(m_main);
    // Compiled loops never call a hook, so a script stuck in one could not be stopped by a signal. Most game
    // code crosses into bound functions, which the compiler leaves to the interpreter anyway.
    luaJIT_setmode(m_main, 0, LUAJIT_MODE_ENGINE | LUAJIT_MODE_OFF);
    LoadHelpers();
}

Vm::~Vm() {
    Destroy();
}

void Vm::LoadHelpers() {
    if (luaL_loadbuffer(m_main, kHelpersSource.data(), kHelpersSource.size(), "=[classes]") ||
        lua_pcall(m_main, 0, 1, 0))
        throw LuaException(lua_tostring(m_main, -1));
    m_helpers = luaL_ref(m_main, LUA_REGISTRYINDEX);
}

Vm& Vm::Of(lua_State* L) {
    lua_rawgeti(L, LUA_REGISTRYINDEX, kMachineSlot);
    auto* vm = static_cast<Vm*>(lua_touserdata(L, -1));
    lua_pop(L, 1);
    return *vm;
}

void Vm::Close() {
    m_open = false;
    // Closing the state under a running call would pull it away from that call, so the machine
    // holds itself alive until AfterCall sees depth 0.
    if (m_depth > 0)
        m_closing = shared_from_this();
    else
        Destroy();
}

void Vm::Destroy() {
    m_open = false;
    // The member is null before lua_close starts, so a second Destroy does nothing.
    if (lua_State* L = std::exchange(m_main, nullptr))
        lua_close(L);
}

// Only notes the number and touches no Lua state, so it also works after the machine has closed.
void Vm::Drop(int reference) {
    const std::lock_guard lock(m_droppedLock);
    m_dropped.push_back(reference);
    m_anyDropped = true;
}

void Vm::ReleaseDropped(lua_State* L) {
    if (!m_anyDropped)
        return;
    const std::lock_guard lock(m_droppedLock);
    for (const int reference : m_dropped)
        luaL_unref(L, LUA_REGISTRYINDEX, reference);
    m_dropped.clear();
    m_anyDropped = false;
}

Vm::ClassSlots& Vm::SlotsOf(const Type& type) {
    if (type.index >= m_classes.size())
        m_classes.resize(type.index + 1);
    return m_classes[type.index];
}

void Vm::PushHelper(lua_State* L, const char* name) const {
    lua_rawgeti(L, LUA_REGISTRYINDEX, m_helpers);
    lua_getfield(L, -1, name);
    lua_remove(L, -2);
}

std::shared_ptr<bool> Vm::Lease() {
    // Leases asked for at one depth share a flag: two at depth 2 get the same one, the next at
    // depth 3 a new one. Depths therefore rise towards the back.
    if (m_leases.empty() || m_leases.back().first != m_depth)
        m_leases.emplace_back(m_depth, std::make_shared<bool>(true));
    return m_leases.back().second;
}

void Vm::AfterCall() {
    // With leases at depths 1, 2 and 3 and m_depth back at 1, the flags of 3 and 2 turn false and
    // that of 1 stays.
    for (; !m_leases.empty() && m_leases.back().first > m_depth; m_leases.pop_back())
        *m_leases.back().second = false;
    if (m_closing && m_depth == 0) {
        // Moving the pointer out ends the machine's hold on itself, yet keeps it alive through
        // Destroy. It may be deleted when `self` goes, so nothing may use a member after this
        // block.
        const auto self = std::move(m_closing);
        Destroy();
    }
}

} // namespace Tether
