/*
 * Holds one process-wide dictionary from keys to lists of listeners, searched from front to back.
 * Adding puts an entry at the front of its list, and a dispatch walks a copy of the list from the
 * back. List and copy share the entries, so a removal made during a dispatch still reaches it.
 */
#include "game/tools/editor/NotiDispatcher.h"

#include "base/NeverDestroyed.h"

#include <algorithm>

namespace Game::Tools {
namespace {

struct Entry {
    NotiDispatcher::Listener listener;
    // Tells dispatches that are already running to skip the entry, since their copies still hold
    // it.
    bool removed = false;
};

using Listeners = std::vector<std::shared_ptr<Entry>>;

struct NotiDict : std::vector<std::pair<NotiKey, Listeners>> {};

NotiDict& Dict() {
    return NeverDestroyed<NotiDict>();
}

// The pointer holds only until a new type is added, because the dictionary is a vector and may
// then move its lists.
Listeners* Find(const NotiKey& notiName) {
    NotiDict& dict = Dict();
    const auto found = std::ranges::find(dict, notiName, &NotiDict::value_type::first);
    return found == dict.end() ? nullptr : &found->second;
}

Listeners::iterator Position(Listeners& listeners, const NotiDispatcher::Listener& listener) {
    return std::ranges::find_if(listeners, [&](const auto& entry) { return entry->listener == listener; });
}

} // namespace

void NotiDispatcher::AddListener(const NotiKey& notiName, Listener listener) {
    Listeners* listeners = Find(notiName);
    // The list is made before the listener is looked at, so adding an empty listener to a new type
    // gives a count of 0 instead of nothing.
    if (!listeners)
        listeners = &Dict().emplace_back(notiName, Listeners()).second;
    if (listener && Position(*listeners, listener) == listeners->end())
        listeners->insert(listeners->begin(), std::make_shared<Entry>(Entry{std::move(listener)}));
}

void NotiDispatcher::RemoveListener(const NotiKey& notiName, const Listener& listener) {
    Listeners* listeners = Find(notiName);
    if (!listeners)
        return;
    if (const auto found = Position(*listeners, listener); found != listeners->end()) {
        (*found)->removed = true;
        listeners->erase(found);
    }
}

void NotiDispatcher::Dispatch(const Notification& noti) {
    const Listeners* listeners = Find(noti.notiType);
    if (!listeners)
        return;
    // Listeners may add or remove others while they run, which would invalidate iterators into the
    // live list.
    const Listeners snapshot = *listeners;
    // After adding first and then second, the list is second, first; walking it backwards calls
    // first, then second.
    for (auto entry = snapshot.rbegin(); entry != snapshot.rend(); ++entry) {
        if (!(*entry)->removed)
            (*entry)->listener(noti);
    }
}

void NotiDispatcher::Dispatch(NotiKey notiName, Value notiData) {
    Dispatch(Notification(std::move(notiName), std::move(notiData)));
}

void NotiDispatcher::Dispatch(NotiKey notiName, Value::List notiData) {
    Dispatch(Notification(std::move(notiName), Value(std::move(notiData))));
}

std::optional<std::size_t> NotiDispatcher::ListenerCount(const NotiKey& notiName) {
    const Listeners* listeners = Find(notiName);
    return listeners ? std::optional(listeners->size()) : std::nullopt;
}

} // namespace Game::Tools
