#pragma once

#include "game/core/events/NotiCenter.h"
#include "runtime/tether/LuaState.h"

namespace Game {

/// While it lives, passes the notifications of content-pack downloads on to the functions of the scripts'
/// table "LuaDLC". Main thread only.
class ContentPackHooks {
public:
    /// Logs an error if the table, or one of its five functions, is missing; those that exist still work.
    explicit ContentPackHooks(Tether::LuaState& state);
    ContentPackHooks(const ContentPackHooks&) = delete;
    ContentPackHooks& operator=(const ContentPackHooks&) = delete;
    ~ContentPackHooks();

private:
    void FindFunctions(const Tether::LuaTable& table);
    std::array<std::pair<const char*, NotiCenter::Listener>, 4> Listeners();

    void OnDLCComplete(const INotification& notification);
    void OnDLCFailed(const INotification& notification);
    void OnDLCInterrupted(const INotification& notification);
    void OnDLCProgress(const INotification& notification);

    Tether::LuaTable m_globals;
    Tether::LuaFunction m_LuaFunc_OnDLCComplete;
    Tether::LuaFunction m_LuaFunc_OnDLCFailed;
    Tether::LuaFunction m_LuaFunc_OnDLCInterrupted;
    Tether::LuaFunction m_LuaFunc_OnDLCProgress;
};

} // namespace Game
