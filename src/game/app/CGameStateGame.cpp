/*
 * Binds the scripts' table and its functions on entry and lets go of them on exit, so the ticks in
 * between need no lookup by name.
 */
#include "game/app/CGameStateGame.h"

#include "base/Log.h"
#include "game/core/log/CLogger.h"
#include "game/script/LuaScriptMgr.h"

namespace Game {

void CGameStateGame::Enter(const TuplePtr& enterParams, std::string_view preStateName) {
    CGameState::Enter(enterParams, preStateName);
    CLogger::Log("Enter Game");
    Attach(LuaScriptMgr::Instance().OpenState().GetTable("GameRoot"));
    Call(m_LuaFunc_Enter, preStateName);
}

void CGameStateGame::Exit(std::string_view nextStateName) {
    // A script error is contained here, so the exit is still announced and the script references
    // are still dropped.
    Guarded([&] { Call(m_LuaFunc_Exit, nextStateName); });
    CGameState::Exit(nextStateName);
    CLogger::Log("Exit Game");
    Attach({});
}

void CGameStateGame::Attach(Tether::LuaTable table) {
    m_LuaTable = std::move(table);
    // Without a table each lookup gives an empty function, which Call skips.
    const auto find = [&](std::string_view name) {
        return m_LuaTable ? m_LuaTable.GetLuaFunction(name) : Tether::LuaFunction();
    };
    m_LuaFunc_Enter = find("CSCALL_Enter");
    m_LuaFunc_Exit = find("CSCALL_Exit");
    m_LuaFunc_Tick = find("CSCALL_Tick");
    m_LuaFunc_FixedTick = find("CSCALL_FixedTick");
    m_LuaFunc_LateTick = find("CSCALL_LateTick");
}

} // namespace Game
