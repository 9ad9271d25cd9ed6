#pragma once

#include "base/Event.h"
#include "game/core/events/Notification.h"

#include <map>

namespace Game {

/// Passes named notifications with typed payloads to native listeners, at once. Main thread only.
///
/// Each centre has listeners of its own; the static operations use one further, process-wide centre. A
/// dispatch calls the listeners that the name has at its start in the order in which they were added, leaving
/// out any that is removed meanwhile. A listener's exception ends it and reaches the dispatcher.
class NotiCenter {
public:
    using Listener = Delegate<void(const INotification&)>;

    /// A listener equal to one that the name already has is not added again.
    void AddListener(std::string_view notiName, Listener action);
    void RemoveListener(std::string_view notiName, const Listener& action);

    /// Delivers the notification, then releases it.
    void Dispatch(INotification& noti);

    /// Delivers the values in a pooled notification. Any kind of text travels as std::string.
    template <class... Types>
    void Dispatch(std::string_view notiName, Types... values) {
        Dispatch(*Notification<Payload<Types>...>::Create(notiName, Payload<Types>(std::move(values))...));
    }

    static void AddStaticListener(std::string_view notiName, Listener action);
    static void RemoveStaticListener(std::string_view notiName, const Listener& action);
    /// The engine's shutdown calls this.
    static void RemoveAllStaticListeners();
    static void DispatchStatic(INotification& noti);

    template <class... Types>
    static void DispatchStatic(std::string_view notiName, Types... values) {
        Shared().Dispatch(notiName, std::move(values)...);
    }

private:
    template <class T>
    using Payload = std::conditional_t<std::is_convertible_v<T, std::string_view>, std::string, T>;

    static NotiCenter& Shared();

    std::map<std::string, Event<void(const INotification&)>, std::less<>> m_notiDict;
};

} // namespace Game
