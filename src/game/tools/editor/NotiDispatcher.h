#pragma once

#include "base/Delegate.h"
#include "game/tools/editor/Notification.h"

#include <vector>

namespace Game::Tools {

/// The editor tools' own process-wide notifications, apart from the game's centre. Main thread only.
///
/// Each type keeps its listeners newest first and calls them from the back, so they run in the order in which
/// they were added. A dispatch calls the listeners that the type had at its start, leaving out any that is
/// removed meanwhile; one that throws ends the dispatch and the error reaches the sender. A type's list stays
/// once made, even when it is empty.
class NotiDispatcher {
public:
    using Listener = Delegate<void(const Notification&)>;

    NotiDispatcher() = delete;

    /// A listener equal to one that the type has already is not added again.
    static void AddListener(const NotiKey& notiName, Listener listener);
    static void RemoveListener(const NotiKey& notiName, const Listener& listener);

    static void Dispatch(const Notification& noti);
    static void Dispatch(NotiKey notiName, Value notiData);
    /// The data is the list itself.
    static void Dispatch(NotiKey notiName, Value::List notiData);

    /// The number of listeners of the type, or nothing when it has never had a list.
    static std::optional<std::size_t> ListenerCount(const NotiKey& notiName);
};

} // namespace Game::Tools
