#pragma once

#include "base/Log.h"
#include "game/app/CGameState.h"
#include "runtime/tether/LuaTable.h"

namespace Game {

/// Hands the game to the scripts: every call goes to a "CSCALL_" function of their table "GameRoot", as it
/// was on entry. Each function is optional, and so, with a warning, is the table. An error in a tick is
/// logged and ends only that call, so that the rest of the frame, the chat's and the event bus's ticks among
/// it, runs.
class CGameStateGame final : public CGameState {
public:
    using CGameState::CGameState;

    std::string_view Name() const override { return E_Game_State::GAME; }
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void Exit(std::string_view nextStateName) override;

    void Update(float deltaTime) override { Tick(m_LuaFunc_Tick, deltaTime); }
    void FixedTick(float deltaTime) override { Tick(m_LuaFunc_FixedTick, deltaTime); }
    void LateUpdate(float deltaTime) override { Tick(m_LuaFunc_LateTick, deltaTime); }

private:
    /// An empty table drops all the functions.
    void Attach(Tether::LuaTable table);

    template <class Argument>
    void Call(const Tether::LuaFunction& function, Argument argument) const {
        if (function)
            function.Call(m_LuaTable, argument);
    }

    void Tick(const Tether::LuaFunction& function, float deltaTime) const {
        Guarded([&] { Call(function, deltaTime); });
    }

    Tether::LuaTable m_LuaTable;
    Tether::LuaFunction m_LuaFunc_Enter;
    Tether::LuaFunction m_LuaFunc_Exit;
    Tether::LuaFunction m_LuaFunc_Tick;
    Tether::LuaFunction m_LuaFunc_FixedTick;
    Tether::LuaFunction m_LuaFunc_LateTick;
};

} // namespace Game
