#pragma once

#include <list>
#include <unordered_map>
#include <utility>

namespace Base {

/// A hash map that iterates in insertion order. Entries stay in place until they are erased.
template <class Key, class Mapped>
class OrderedMap {
public:
    using value_type = std::pair<const Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(OrderedMap&&) noexcept = default;
    OrderedMap(const OrderedMap& other) {
        for (const auto& [key, value] : other)
            Add(key, value);
    }
    OrderedMap& operator=(OrderedMap other) noexcept {
        m_entries.swap(other.m_entries);
        m_index.swap(other.m_index);
        return *this;
    }

    /// Appends the entry unless the key is there. True when it was added.
    bool Add(const Key& key, Mapped value) {
        if (Contains(key))
            return false;
        m_index.emplace(key, m_entries.emplace(m_entries.end(), key, std::move(value)));
        return true;
    }

    /// The key's value, appended as a default one if absent.
    Mapped& operator[](const Key& key) {
        if (Mapped* found = Find(key))
            return *found;
        Add(key, Mapped());
        return m_entries.back().second;
    }

    Mapped* Find(const Key& key) {
        const auto found = m_index.find(key);
        return found == m_index.end() ? nullptr : &found->second->second;
    }
    const Mapped* Find(const Key& key) const { return const_cast<OrderedMap*>(this)->Find(key); }
    bool Contains(const Key& key) const { return m_index.contains(key); }

    /// True when the key was there. The value is destroyed once the map is whole again.
    bool Remove(const Key& key) {
        const auto found = m_index.find(key);
        if (found == m_index.end())
            return false;
        std::list<value_type> removed;
        removed.splice(removed.end(), m_entries, found->second);
        m_index.erase(found);
        return true;
    }

    void Clear() { *this = OrderedMap(); }

    std::size_t size() const { return m_entries.size(); }
    bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

private:
    std::list<value_type> m_entries;
    std::unordered_map<Key, typename std::list<value_type>::iterator> m_index;
};

} // namespace Base
