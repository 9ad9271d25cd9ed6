#pragma once

#include <lua.hpp>

namespace Tether {

/// Breaks into the scripts of one Lua machine when the program is asked to stop by a signal: a script still
/// running a moment after the signal fails with "stopped by a signal", however it loops, until the frame
/// loop takes the stop. Needs the machine's JIT to be off, since compiled loops never call a hook.
class StopBreakIn {
public:
    /// The machine to break into, or nullptr for none. Main thread.
    static void Target(lua_State* L);

    /// How long a script may go on after the signal, so that a frame that is about to end can do so.
    static constexpr double kGraceSeconds = 0.2;
};

} // namespace Tether
