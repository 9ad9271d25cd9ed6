#include "runtime/tether/vm/StackRoom.h"

#include <algorithm>
#include <cstdint>

#include <pthread.h>

namespace Tether::StackRoom {
namespace {

/// What raising the error, its message handler and the traceback need, with room to spare for frames that a
/// sanitizer makes larger. A quarter of a smaller stack, such as that of a thread that a virtual machine
/// made, or a main thread with another mapping close below it.
constexpr std::uintptr_t kMostReserve = 256 << 10;

struct Bounds {
    /// The lowest address that the thread's stack may grow to; 0 when the system does not tell.
    std::uintptr_t lowest = 0;
    std::uintptr_t reserve = kMostReserve;
};

Bounds BoundsOfThisThread() {
    pthread_attr_t attributes;
    if (pthread_getattr_np(pthread_self(), &attributes) != 0)
        return {};
    void* lowest = nullptr;
    std::size_t size = 0;
    pthread_attr_getstack(&attributes, &lowest, &size);
    pthread_attr_destroy(&attributes);
    return {reinterpret_cast<std::uintptr_t>(lowest), std::min<std::uintptr_t>(kMostReserve, size / 4)};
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

/// One guarded call while it runs. A script error unwinds native frames as an exception, so the count goes
/// down then too.
class Reentry {
public:
    explicit Reentry(lua_State* L) {
        if (reentries >= kDeepestReentry)
            Overflow(L);
        Check(L);
        ++reentries;
    }
    Reentry(const Reentry&) = delete;
    ~Reentry() { --reentries; }
};

/// The upvalue is a library function of native code, which runs in this frame, so that its errors name the
/// script's call as they did.
int CallNativeGuarded(lua_State* L) {
    const Reentry reentry(L);
    return reinterpret_cast<lua_CFunction>(lua_touserdata(L, lua_upvalueindex(1)))(L);
}

/// The upvalue is one of the machine's built-in functions, which only a call through Lua reaches. The
/// arguments are checked here first, where an error still names the script's call.
template <void (*CheckArguments)(lua_State*)>
int CallBuiltInGuarded(lua_State* L) {
    CheckArguments(L);
    const Reentry reentry(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, LUA_MULTRET);
    return lua_gettop(L);
}

void CheckNothing(lua_State*) {}

void CheckValue(lua_State* L) {
    luaL_checkany(L, 1);
}

void CheckCoroutine(lua_State* L) {
    luaL_argcheck(L, lua_type(L, 1) == LUA_TTHREAD, 1, "coroutine expected");
}

void CheckFunction(lua_State* L) {
    luaL_checktype(L, 1, LUA_TFUNCTION);
}

/// The upvalue is a function that `coroutine.wrap` made. Its coroutine's error text gets the position of
/// this call, as the wrapped function gives it to the script that calls it.
int ResumeWrapped(lua_State* L) {
    const Reentry reentry(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    if (lua_pcall(L, lua_gettop(L) - 1, LUA_MULTRET, 0) == 0)
        return lua_gettop(L);
    if (lua_type(L, -1) == LUA_TSTRING) {
        luaL_where(L, 1);
        lua_insert(L, -2);
        lua_concat(L, 2);
    }
    return lua_error(L);
}

/// The upvalue is coroutine.wrap.
int WrapGuarded(lua_State* L) {
    CheckFunction(L);
    lua_pushvalue(L, lua_upvalueindex(1));
    lua_insert(L, 1);
    lua_call(L, lua_gettop(L) - 1, 1);
    lua_pushcclosure(L, ResumeWrapped, 1);
    return 1;
}

/// The table is on top of the stack.
void Guard(lua_State* L, const char* name, lua_CFunction guard) {
    lua_getfield(L, -1, name);
    lua_pushcclosure(L, guard, 1);
    lua_setfield(L, -2, name);
}

/// A library whose function is no plain native one gets the guard of a built-in function.
void GuardNative(lua_State* L, const char* name) {
    lua_getfield(L, -1, name);
    const lua_CFunction function = lua_tocfunction(L, -1);
    lua_pop(L, 1);
    if (!function)
        return Guard(L, name, CallBuiltInGuarded<CheckNothing>);
    lua_pushlightuserdata(L, reinterpret_cast<void*>(function));
    lua_pushcclosure(L, CallNativeGuarded, 1);
    lua_setfield(L, -2, name);
}

} // namespace

void Check(lua_State* L) {
    thread_local const Bounds bounds = BoundsOfThisThread();
    // The frame's address, unlike a local's, lies on the thread's stack under the address sanitizer too.
    const auto here = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
    if (bounds.lowest != 0 && here - bounds.lowest < bounds.reserve)
        Overflow(L);
}

void GuardLibraries(lua_State* L) {
    lua_pushvalue(L, LUA_GLOBALSINDEX);
    Guard(L, "tostring", CallBuiltInGuarded<CheckValue>);
    lua_getfield(L, -1, "string");
    GuardNative(L, "gsub");
    lua_getfield(L, -2, "coroutine");
    Guard(L, "resume", CallBuiltInGuarded<CheckCoroutine>);
    Guard(L, "wrap", WrapGuarded);
    lua_pop(L, 3);
}

} // namespace Tether::StackRoom
