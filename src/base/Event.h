#pragma once

#include "base/Delegate.h"

#include <algorithm>
#include <ranges>
#include <vector>

namespace Base {

template <class Signature>
class Event;

/// A list of delegates, called in the order in which they were added. One thread only.
///
/// A delivery calls each entry that was there at its start once, unless it has been removed meanwhile. The
/// list may be changed, or destroyed, during a delivery. An exception ends the delivery and reaches the
/// caller.
template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = Delegate<void(Args...)>;

    Event() = default;
    Event(Event&&) noexcept = default;
    Event& operator=(Event&&) noexcept = default;

    /// An empty handler is ignored; an equal one is added again.
    void Add(Handler handler) {
        if (handler)
            Unshared().push_back(std::make_shared<Entry>(Entry{std::move(handler)}));
    }

    /// Removes the last equal entry. False when there is none.
    bool Remove(const Handler& handler) { return RemoveAt(LastIndexOf(handler)); }

    /// The same for the first equal entry.
    bool RemoveFirst(const Handler& handler) {
        for (std::size_t index = 0; index < Size(); ++index) {
            if ((*m_entries)[index]->handler == handler)
                return RemoveAt(index);
        }
        return false;
    }

    void Clear() {
        if (const auto entries = std::move(m_entries)) {
            for (const auto& entry : *entries)
                entry->removed = true;
        }
    }

    void operator+=(Handler handler) { Add(std::move(handler)); }
    void operator-=(const Handler& handler) { Remove(handler); }

    bool Contains(const Handler& handler) const { return LastIndexOf(handler) >= 0; }
    std::size_t Size() const { return m_entries ? m_entries->size() : 0; }
    bool Empty() const { return Size() == 0; }

    void operator()(Args... args) const {
        ForEach([&](const Handler& handler) { handler(args...); });
    }

    /// A delivery in which the caller makes each call itself, for instance to catch its errors.
    template <class Visit>
    void ForEach(Visit visit) const {
        if (const auto entries = m_entries)
            VisitLive(*entries, visit);
    }

    /// The same from the last entry to the first.
    template <class Visit>
    void ForEachReversed(Visit visit) const {
        if (const auto entries = m_entries)
            VisitLive(*entries | std::views::reverse, visit);
    }

private:
    struct Entry {
        Handler handler;
        bool removed = false;
    };
    using Entries = std::vector<std::shared_ptr<Entry>>;

    template <class Range, class Visit>
    static void VisitLive(const Range& entries, Visit& visit) {
        for (const auto& entry : entries) {
            if (!entry->removed)
                visit(entry->handler);
        }
    }

    std::ptrdiff_t LastIndexOf(const Handler& handler) const {
        auto index = static_cast<std::ptrdiff_t>(Size()) - 1;
        while (index >= 0 && (*m_entries)[index]->handler != handler)
            --index;
        return index;
    }

    bool RemoveAt(std::ptrdiff_t index) {
        if (index < 0)
            return false;
        Entries& entries = Unshared();
        const auto entry = entries[index];
        entry->removed = true;
        entries.erase(entries.begin() + index);
        return true;
    }

    // A running delivery keeps the list that it started with.
    Entries& Unshared() {
        if (!m_entries)
            m_entries = std::make_shared<Entries>();
        else if (m_entries.use_count() > 1)
            m_entries = std::make_shared<Entries>(*m_entries);
        return *m_entries;
    }

    std::shared_ptr<Entries> m_entries;
};

} // namespace Base
