#include "runtime/tether/vm/StopBreakIn.h"

#include "engine/host/StopSignal.h"

#include <atomic>

namespace Tether {
namespace {

constexpr int kInstructionsPerCheck = 1000;

std::atomic<lua_State*> target = nullptr;

void CheckStop(lua_State* L, lua_Debug*) {
    if (!Engine::StopSignal::BreakingIn()) {
        lua_sethook(L, nullptr, 0, 0);
        return;
    }
    if (Engine::StopSignal::SecondsPending() >= StopBreakIn::kGraceSeconds) {
        // Level 0 is the function that was running when the hook came, which is the line to name; luaL_error
        // would name its caller's.
        luaL_where(L, 0);
        lua_pushliteral(L, "stopped by a signal");
        lua_concat(L, 2);
        lua_error(L);
    }
}

// Inside the signal handler: lua_sethook only stores the hook and its mask.
void BreakIn() {
    if (lua_State* L = target)
        lua_sethook(L, CheckStop, LUA_MASKCOUNT, kInstructionsPerCheck);
}

} // namespace

void StopBreakIn::Target(lua_State* L) {
    target = L;
    Engine::StopSignal::SetBreakIn(L ? BreakIn : nullptr);
    if (L && Engine::StopSignal::BreakingIn())
        BreakIn();
}

} // namespace Tether
