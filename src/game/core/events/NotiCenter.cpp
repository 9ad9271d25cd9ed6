/*
 * Keeps listeners by notification name and calls them synchronously on dispatch. The static
 * functions forward to one shared centre, so both kinds follow the same rules, and a shutdown hook
 * empties that shared centre only.
 */
#include "game/core/events/NotiCenter.h"

#include "engine/host/Frame.h"

namespace Game {
namespace {

// Static listeners belong to objects of one run of the engine, so a later start, as in tests, hears none of
// them.
const FrameHook forgetAtShutdown(FrameStage::Shutdown, &NotiCenter::RemoveAllStaticListeners);

} // namespace

void NotiCenter::AddListener(std::string_view notiName, Listener action) {
    auto& listeners = m_notiDict[std::string(notiName)];
    if (!listeners.Contains(action))
        listeners.Add(std::move(action));
}

void NotiCenter::RemoveListener(std::string_view notiName, const Listener& action) {
    // The entry stays even when its last listener goes, so a listener may remove itself while a
    // dispatch is running on that entry.
    if (const auto found = m_notiDict.find(notiName); found != m_notiDict.end())
        found->second.Remove(action);
}

void NotiCenter::Dispatch(INotification& noti) {
    if (const auto found = m_notiDict.find(noti.name()); found != m_notiDict.end())
        found->second(noti);
    // Released even when nobody listens, and only after the calls, since listeners read the
    // notification by reference.
    noti.Release();
}

void NotiCenter::AddStaticListener(std::string_view notiName, Listener action) {
    Shared().AddListener(notiName, std::move(action));
}

void NotiCenter::RemoveStaticListener(std::string_view notiName, const Listener& action) {
    Shared().RemoveListener(notiName, action);
}

void NotiCenter::RemoveAllStaticListeners() {
    Shared().m_notiDict.clear();
}

void NotiCenter::DispatchStatic(INotification& noti) {
    Shared().Dispatch(noti);
}

NotiCenter& NotiCenter::Shared() {
    struct Holder {
        NotiCenter centre;
    };
    return NeverDestroyed<Holder>().centre;
}

} // namespace Game
