#include "runtime/tether/vm/StackRoom.h"

#include <cstdint>

#include <pthread.h>

namespace Tether::StackRoom {
namespace {

/// What raising the error, its message handler and the traceback need, with room to spare for frames that a
/// sanitizer makes larger.
constexpr std::uintptr_t kReserve = 1 << 20;

/// The lowest address that the thread's stack may grow to; 0 when the system does not tell.
std::uintptr_t LowestAddress() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return 0;
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return reinterpret_cast<std::uintptr_t>(lowest);
}

/// The guarded functions that are running on this thread, each inside the one before.
thread_local int reentries = 0;

/// As deep as a script can nest the guarded functions, so that a recursion ends by that count before Lua's
/// own stack runs out inside a library function, which names no line.
constexpr int kDeepestReentry = 200;

/// Names the innermost script line, since the caller may be a library function.
[[noreturn]] void Overflow(lua_State* L) {
    lua_Debug frame;
    for (int level = 1; lua_getstack(L, level, &frame); ++level) {
        if (lua_getinfo(L, "Sl", &frame) && frame.currentline > 0) {
            lua_pushfstring(L, "%s:%d: stack overflow", frame.short_src, frame.currentline);
            lua_error(L);
        }
    }
    lua_pushliteral(L, "stack overflow");
    lua_error(L);
    __builtin_unreachable();
}

/// The library's function is the upvalue; it gets the arguments as they came, and its results pass back.
int CallGuarded(lua_State* L) {
    if (reentries >= kDeepestReentry)
        Overflow(L);
    Check(L);
    struct Reentry {
        Reentry() { ++reentries; }
        Reentry(const Reentry&) = delete;
        // A script error unwinds native frames as an exception, so this runs then too.
        ~Reentry() { --reentries; }
    } reentry;
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

/// Like CallGuarded, for a library function that makes functions: what it makes is guarded.
int MakeGuarded(lua_State* L) {
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    lua_pushcclosure(L, CallGuarded, 1);
    return 1;
}

/// The table is on top of the stack.
void Guard(lua_State* L, const char* name, lua_CFunction guard = CallGuarded) {
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, guard, 1);
    lua_setfield(L, -2, name);
}

} // namespace

void Check(lua_State* L) {
    thread_local const std::uintptr_t lowest = LowestAddress();
    // The frame's address, unlike a local's, lies on the thread's stack under the address sanitizer too.
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (lowest != 0 && here - lowest < kReserve)
        Overflow(L);
}

void GuardLibraries(lua_State* L) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    Guard(L, "tostring");
    lua_getfield(L, -1, "string");
    Guard(L, "gsub");
    lua_getfield(L, -2, "coroutine");
    Guard(L, "resume");
    Guard(L, "wrap", MakeGuarded);
    lua_pop(L, 3);
}

} // namespace Tether::StackRoom
