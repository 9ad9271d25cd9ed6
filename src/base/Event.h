#pragma once

#include "base/Delegate.h"

#include <algorithm>
#include <concepts>
#include <memory>
#include <ranges>
#include <utility>
#include <vector>

namespace Base {

template <class Signature>
class Event;

/// On in a build without NDEBUG, as the sanitizer builds are: removing a handler that an event does not hold
/// is then an error, since it nearly always means that the handler is not the one that was added (a delegate
/// made afresh of a lambda equals nothing), which then stays behind. Remove only answers.
#ifdef NDEBUG
inline constexpr bool kChecksEventMisuse = false;
#else
inline constexpr bool kChecksEventMisuse = true;
#endif

/// Names one entry of an event, which it removes exactly, whatever else compares equal to it. Copies name the
/// same entry. The thread of its event only.
class Connection {
public:
    Connection() = default;

    /// Removes the entry. False when it was removed already, or its event is gone.
    bool Disconnect() {
        const auto list = m_list.lock();
        const auto entry = m_entry.lock();
        m_list.reset();
        m_entry.reset();
        return list && entry && list->RemoveEntry(entry.get());
    }

    bool Connected() const {
        const auto list = m_list.lock();
        const auto entry = m_entry.lock();
        return list && entry && list->HoldsEntry(entry.get());
    }

private:
    template <class>
    friend class Event;

    struct List {
        virtual bool RemoveEntry(const void* entry) = 0;
        virtual bool HoldsEntry(const void* entry) const = 0;

    protected:
        ~List() = default;
    };

    Connection(std::weak_ptr<List> list, std::weak_ptr<const void> entry)
        : m_list(std::move(list)), m_entry(std::move(entry)) {}

    std::weak_ptr<List> m_list;
    std::weak_ptr<const void> m_entry;
};

/// A connection that removes its entry when it is destroyed, for a handler that must not outlive a scope or
/// an owner, an early return or a failed assertion included.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection connection) : m_connection(std::move(connection)) {}
    ScopedConnection(ScopedConnection&& other) noexcept
        : m_connection(std::exchange(other.m_connection, {})) {}
    ScopedConnection& operator=(ScopedConnection&& other) noexcept {
        if (this != &other) {
            m_connection.Disconnect();
            m_connection = std::exchange(other.m_connection, {});
        }
        return *this;
    }
    ~ScopedConnection() { m_connection.Disconnect(); }

    bool Disconnect() { return m_connection.Disconnect(); }
    bool Connected() const { return m_connection.Connected(); }

private:
    Connection m_connection;
};

/// A list of delegates, called in the order in which they were added. One thread only.
///
/// A delivery calls each entry that was there at its start once, unless it has been removed meanwhile. The
/// list may be changed, or destroyed, during a delivery. An exception ends the delivery and reaches the
/// caller.
///
/// Adding gives a Connection that removes exactly the entry added. Removing by value finds an equal delegate,
/// which a lambda never is unless it is the same delegate copied: such a callable is refused at compile time,
/// and `-=` of a handler that is not there is an ArgumentError where kChecksEventMisuse is on.
template <class... Args>
class Event<void(Args...)> {
    // A class callable without == converts to a delegate that equals nothing already in the list.
    template <class Callable>
    static constexpr bool kNeverEqual =
        std::is_class_v<std::remove_cvref_t<Callable>> &&
        !std::same_as<std::remove_cvref_t<Callable>, Delegate<void(Args...)>> &&
        !std::equality_comparable<std::remove_cvref_t<Callable>>;

public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// An empty handler is ignored, and gives a connection to nothing; an equal one is added again.
    Connection Add(Handler handler) {
        if (!handler)
            return {};
        auto entry = std::make_shared<Entry>(Entry{std::move(handler)});
        Unshared().push_back(entry);
        return Connection(m_list, std::move(entry));
    }

    /// Removes the last equal entry. False when there is none.
    bool Remove(const Handler& handler) { return RemoveAt(LastIndexOf(handler)); }

    /// The same for the first equal entry.
    bool RemoveFirst(const Handler& handler) {
        for (std::size_t index = 0; index < Size(); ++index) {
            if (Entries()[index]->handler == handler)
                return RemoveAt(index);
        }
        return false;
    }

    void Clear() {
        if (!m_list)
            return;
        if (const auto entries = std::move(m_list->entries)) {
            for (const auto& entry : *entries)
                entry->removed = true;
        }
    }

    Connection operator+=(Handler handler) { return Add(std::move(handler)); }

    /// Throws ArgumentError for a non-empty handler that is not there, where kChecksEventMisuse is on.
    void operator-=(const Handler& handler) {
        if (!Remove(handler) && handler && kChecksEventMisuse)
            throw ArgumentError("a handler that the event does not hold was removed from it");
    }

    bool Contains(const Handler& handler) const { return LastIndexOf(handler) >= 0; }
    std::size_t Size() const { return m_list && m_list->entries ? m_list->entries->size() : 0; }
    bool Empty() const { return Size() == 0; }

    // A lambda equals no entry: it is removed by the Connection that Add gave.
    template <class Callable>
    requires kNeverEqual<Callable>
    void operator-=(const Callable&) = delete;
    template <class Callable>
    requires kNeverEqual<Callable>
    bool Remove(const Callable&) = delete;
    template <class Callable>
    requires kNeverEqual<Callable>
    bool RemoveFirst(const Callable&) = delete;
    template <class Callable>
    requires kNeverEqual<Callable>
    bool Contains(const Callable&) const = delete;

    void operator()(Args... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// A delivery in which the caller makes each call itself, for instance to catch its errors.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto entries = Delivered())
            VisitLive(*entries, visit);
    }

    /// The same from the last entry to the first.
    template <class Visit>
    void ForEachReversed(Visit visit) const {
        if (const auto entries = Delivered())
            VisitLive(*entries | std::views::reverse, visit);
    }

private:
    struct Entry {
        Handler handler;
        bool removed = false;
    };
    using EntryList = std::vector<std::shared_ptr<Entry>>;

    // The part of the event that its connections see. It stays with the event when the event is moved.
    struct List final : Connection::List {
        bool RemoveEntry(const void* entry) override { return RemoveAt(IndexOf(entry)); }
        bool HoldsEntry(const void* entry) const override { return IndexOf(entry) >= 0; }

        std::ptrdiff_t IndexOf(const void* entry) const {
            if (!entries)
                return -1;
            const auto found = std::ranges::find_if(
                *entries, [entry](const std::shared_ptr<Entry>& held) { return held.get() == entry; });
            return found == entries->end() ? -1 : found - entries->begin();
        }

        bool RemoveAt(std::ptrdiff_t index) {
            if (index < 0)
                return false;
            EntryList& list = Unshared();
            list[index]->removed = true;
            list.erase(list.begin() + index);
            return true;
        }

        // A running delivery keeps the list that it started with.
        EntryList& Unshared() {
            if (!entries)
                entries = std::make_shared<EntryList>();
            else if (entries.use_count() > 1)
                entries = std::make_shared<EntryList>(*entries);
            return *entries;
        }

        std::shared_ptr<EntryList> entries;
    };

    template <class Range, class Visit>
    static void VisitLive(const Range& entries, Visit& visit) {
        for (const auto& entry : entries) {
            if (!entry->removed)
                visit(entry->handler);
        }
    }

    std::shared_ptr<EntryList> Delivered() const { return m_list ? m_list->entries : nullptr; }
    const EntryList& Entries() const { return *m_list->entries; }

    std::ptrdiff_t LastIndexOf(const Handler& handler) const {
        auto index = static_cast<std::ptrdiff_t>(Size()) - 1;
        while (index >= 0 && Entries()[index]->handler != handler)
            --index;
        return index;
    }

    bool RemoveAt(std::ptrdiff_t index) { return m_list && m_list->RemoveAt(index); }

    EntryList& Unshared() {
        if (!m_list)
            m_list = std::make_shared<List>();
        return m_list->Unshared();
    }

    std::shared_ptr<List> m_list;
};

} // namespace Base
