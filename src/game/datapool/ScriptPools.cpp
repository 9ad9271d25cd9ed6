/*
 * Passes data pools to the Lua scripts by calling one Lua function per pool. A static initializer
 * installs the callback for a fixed set of pools, and HandOverPools does the work once that
 * callback is run.
 */
#include "game/datapool/ScriptPools.h"

#include "game/datapool/DataPoolProxy.h"
#include "game/script/LuaScriptMgr.h"
#include "game/script/ScriptHostHooks.h"

namespace Game {
namespace {

using Tether::LuaFunction;
using Tether::LuaState;

// The script host hands the scripts every table once their "Main.lua" has run.
const bool registered = [] {
    using enum E_DATA_POOL;
    ScriptHostHooks::Get().handOverTables = [] {
        HandOverPools({MAIN, MAIN_SPLIT, AQUA_MAPINFO, LANGUAGE, LANGUAGE_SPLIT});
    };
    // The value has no use of its own; initializing the constant is what runs the lambda at
    // startup.
    return true;
}();

} // namespace

void HandOverPools(std::initializer_list<E_DATA_POOL> pools) {
    LuaState* const state = LuaScriptMgr::GetMainState();
    const LuaFunction receive = state ? state->GetFunction("InitDataPool", false) : LuaFunction();
    if (!receive)
        return;
    for (const E_DATA_POOL id : pools) {
        // An absent pool is skipped alone, so the later ones still reach the scripts.
        if (const auto pool = DataPoolProxy::Instance()->GetPool(id))
            receive.Call(static_cast<std::int32_t>(id), pool->GetCPtr(), pool->GetCDictPtr());
    }
}

} // namespace Game
