#pragma once

#include "game/core/RecyclePool.h"

#include <string>
#include <tuple>
#include <utility>

namespace Game {

template <class... Types>
class Notification;

/// What a listener receives. It must neither release the notification nor keep it, or references into it.
class INotification {
public:
    virtual ~INotification() = default;

    virtual const std::string& name() const = 0;

    /// Resets the notification and gives it back to its pool. The dispatch does this.
    virtual void Release() = 0;

    /// The payload, as in `const auto& [pointer, position] = noti.Values<int, Vector2>()`. Throws CastError
    /// unless these are exactly the types that were dispatched.
    template <class... Types>
    const std::tuple<Types...>& Values() const {
        if (const auto* typed = dynamic_cast<const Notification<Types...>*>(this))
            return typed->data();
        throw CastError("the notification " + name() + " carries other values than its listener expects");
    }
};

/// A name and up to eight typed values; each list of types has a pool of its own. Create and Release may run
/// on any thread.
template <class... Types>
class Notification final : public INotification, public std::enable_shared_from_this<Notification<Types...>> {
public:
    static_assert(sizeof...(Types) <= 8);

    /// Without the cache the object is a new one, and never enters the pool.
    static std::shared_ptr<Notification> Create(std::string_view name, Types... values,
                                                bool useCache = true) {
        auto noti = useCache ? RecyclePool<Notification>::Take() : nullptr;
        if (!noti)
            noti.reset(new Notification());
        noti->m_name = name;
        noti->m_data = {std::move(values)...};
        noti->m_useCache = useCache;
        return noti;
    }

    const std::string& name() const override { return m_name; }
    const std::tuple<Types...>& data() const { return m_data; }

    void Release() override {
        if (!std::exchange(m_useCache, false))
            return;
        m_name.clear();
        m_data = {};
        RecyclePool<Notification>::Give(this->shared_from_this());
    }

private:
    Notification() = default;

    std::string m_name;
    std::tuple<Types...> m_data;
    bool m_useCache = false;
};

} // namespace Game
