#pragma once

#include <lua.hpp>

namespace Tether {

/// Lua counts no native frames, so a script that recurses through a library function that calls back into
/// scripts from native code would overrun the thread's stack: a `gsub` with a function, a coroutine that
/// starts itself anew, or a `__tostring` that calls `tostring`, which otherwise loops as a tail call.
/// Guarded, such a recursion fails as Lua's own stack overflow does, while the thread still has the room that
/// handling the error needs.
namespace StackRoom {

/// Fails with "stack overflow" at the caller's line when the thread's stack is nearly full.
void Check(lua_State* L);

/// Puts the check in front of the library functions that call back into scripts and have no bound of their
/// own: `string.gsub`, `tostring`, `coroutine.resume` and the functions that `coroutine.wrap` makes, since
/// coroutines that resume one another nest on the thread's stack too. Before any script runs.
void GuardLibraries(lua_State* L);

} // namespace StackRoom
} // namespace Tether
