/*
 * Connects the download notifications with the scripts. The constructor looks the script functions
 * up once and registers four static listeners, and the destructor removes them. A notification
 * then ends in a call without arguments; the details of a progress report travel through global
 * script variables instead.
 */
#include "game/app/ContentPackHooks.h"

#include "engine/host/Application.h"
#include "game/core/events/FrameworkNotis.h"
#include "game/core/log/CLogger.h"

namespace Game {
namespace {

// A hook that was not found is empty, and its notification is dropped without an error.
void CallIfFound(const Tether::LuaFunction& hook) {
    if (hook)
        hook.Call();
}

} // namespace

ContentPackHooks::ContentPackHooks(Tether::LuaState& state) : m_globals(state.Globals()) {
    if (const auto table = state.GetTable("LuaDLC", false))
        FindFunctions(table);
    else
        CLogger::LogError("LuaDLC Table Error");
    // The listeners are registered even when the table is absent. The progress globals are then
    // still kept up to date, though no hook is called.
    for (const auto& [name, listener] : Listeners())
        NotiCenter::AddStaticListener(name, listener);
}

ContentPackHooks::~ContentPackHooks() {
    // The listeners hold a bare pointer to this object, so they must be gone before it is. Both
    // loops use Listeners(), which builds the same names and bindings each time.
    for (const auto& [name, listener] : Listeners())
        NotiCenter::RemoveStaticListener(name, listener);
}

void ContentPackHooks::FindFunctions(const Tether::LuaTable& table) {
    m_LuaFunc_OnDLCComplete = table.GetLuaFunction("OnDLCComplete");
    m_LuaFunc_OnDLCFailed = table.GetLuaFunction("OnDLCFailed");
    m_LuaFunc_OnDLCInterrupted = table.GetLuaFunction("OnDLCInterrupted");
    m_LuaFunc_OnDLCProgress = table.GetLuaFunction("OnDLCProgress");
    // CheckAndDownloadDLC is looked up only to report its absence. It is not called from here, so
    // it is not kept.
    if (!table.GetLuaFunction("CheckAndDownloadDLC") || !m_LuaFunc_OnDLCComplete || !m_LuaFunc_OnDLCFailed ||
        !m_LuaFunc_OnDLCInterrupted || !m_LuaFunc_OnDLCProgress)
        CLogger::LogError("GameDLC Function Error");
}

std::array<std::pair<const char*, NotiCenter::Listener>, 4> ContentPackHooks::Listeners() {
    using namespace FrameworkNotis;
    return {{{FILE_SYS_DLC_DOWNLOAD_COMPLETE, {this, &ContentPackHooks::OnDLCComplete}},
             {FILE_SYS_DLC_DOWNLOAD_FAILED, {this, &ContentPackHooks::OnDLCFailed}},
             {FILE_SYS_DLC_DOWNLOAD_INTERRUPTED, {this, &ContentPackHooks::OnDLCInterrupted}},
             {FILE_SYS_DLC_DOWNLOAD_PROGRESS, {this, &ContentPackHooks::OnDLCProgress}}}};
}

void ContentPackHooks::OnDLCComplete(const INotification&) {
    CallIfFound(m_LuaFunc_OnDLCComplete);
}

void ContentPackHooks::OnDLCFailed(const INotification&) {
    CallIfFound(m_LuaFunc_OnDLCFailed);
}

void ContentPackHooks::OnDLCInterrupted(const INotification&) {
    CallIfFound(m_LuaFunc_OnDLCInterrupted);
}

void ContentPackHooks::OnDLCProgress(const INotification& notification) {
    // The types and their order must match what the sender of the notification puts in.
    const auto& [pack, progress, file, fileProgress, fileCount, fileNumber] =
        notification.Values<std::string, float, std::string, float, int, int>();
    // The hook takes no arguments and can find these values only in the globals, so all of them
    // are set before the call. They keep their last values afterwards.
    m_globals.Set("_downloading_dlc_name", pack);
    m_globals.Set("_downloading_dlc_count", fileCount);
    m_globals.Set("_downloading_dlc_idx", fileNumber);
    m_globals.Set("_downloading_dlc_total_progress", progress);
    m_globals.Set("_downloading_dlc_single_progress", fileProgress);
    m_globals.Set("_downloading_dlc_network_reachability", static_cast<int>(Application::Reachability()));
    CallIfFound(m_LuaFunc_OnDLCProgress);
}

} // namespace Game
