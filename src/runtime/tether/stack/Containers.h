#pragma once

#include "base/OrderedMap.h"
#include "runtime/tether/stack/Objects.h"

#include <array>
#include <list>
#include <map>
#include <set>
#include <unordered_map>
#include <unordered_set>

namespace Tether {

/// Walks a table without its metamethods. Nil counts as an empty table; anything else throws LuaException.
class TableReader {
public:
    TableReader(lua_State* L, int index);
    TableReader(const TableReader&) = delete;
    ~TableReader();

    /// Moves to the next of the entries from 1 to the length.
    bool NextElement();

    /// Moves to the next entry under any key.
    bool NextEntry();

    /// Stack positions for the present entry.
    int Element() const { return m_top + 2; }
    int Key() const { return m_top + 3; }

private:
    lua_State* m_state;
    int m_table;
    int m_top;
    int m_length = -1;
    int m_position = 0;
};

/// True for nil, and for a table that is empty or whose first element passes the test.
bool IsSequenceOf(lua_State* L, int index, bool (*test)(lua_State*, int));

void PushNewTable(lua_State* L, std::size_t elements, std::size_t members);

/// Pop a value, or a key and a value, into the table below.
void StoreElement(lua_State* L, int position);
void StoreEntry(lua_State* L);

/// A sequence crosses as a copy in a plain table that counts from 1.
template <class Container, class Element = std::remove_cv_t<typename Container::value_type>>
struct SequenceStack {
    static constexpr char kShape = 'o';

    static bool Test(lua_State* L, int index) { return IsSequenceOf(L, index, Stack<Element>::Test); }

    static Container Read(lua_State* L, int index) {
        Container elements;
        for (TableReader table(L, index); table.NextElement();)
            elements.insert(elements.end(), Stack<Element>::Read(L, table.Element()));
        return elements;
    }

    template <class Range>
    static void Push(lua_State* L, const Range& elements) {
        PushNewTable(L, elements.size(), 0);
        int position = 0;
        for (const auto& element : elements) {
            Stack<Element>::Push(L, element);
            StoreElement(L, ++position);
        }
    }
};

/// A map crosses as a copy in a plain table.
template <class Container, class Key, class Mapped>
struct MapStack {
    static constexpr char kShape = 'o';

    static bool Test(lua_State* L, int index) { return IsReference(L, index, ScriptKind::Table); }

    static Container Read(lua_State* L, int index) {
        Container entries;
        for (TableReader table(L, index); table.NextEntry();) {
            Key key = Stack<Key>::Read(L, table.Key());
            if constexpr (requires { entries.emplace_back(); })
                entries.emplace_back(std::move(key), Stack<Mapped>::Read(L, table.Element()));
            else
                entries[key] = Stack<Mapped>::Read(L, table.Element());
        }
        return entries;
    }

    static void Push(lua_State* L, const Container& entries) {
        PushNewTable(L, 0, entries.size());
        for (const auto& [key, value] : entries) {
            Stack<Key>::Push(L, key);
            Stack<Mapped>::Push(L, value);
            StoreEntry(L);
        }
    }
};

template <class T>
struct Stack<std::vector<T>> : SequenceStack<std::vector<T>> {};
template <class T>
struct Stack<std::deque<T>> : SequenceStack<std::deque<T>> {};
template <class T>
struct Stack<std::list<T>> : SequenceStack<std::list<T>> {};
template <class T, class Less>
struct Stack<std::set<T, Less>> : SequenceStack<std::set<T, Less>> {};
template <class T>
struct Stack<std::unordered_set<T>> : SequenceStack<std::unordered_set<T>> {};
template <class T>
struct Stack<std::span<T>> : SequenceStack<std::vector<std::remove_const_t<T>>> {};

template <class T, std::size_t Size>
struct Stack<std::array<T, Size>> : SequenceStack<std::vector<T>> {
    static std::array<T, Size> Read(lua_State* L, int index) {
        const auto elements = SequenceStack<std::vector<T>>::Read(L, index);
        if (elements.size() != Size)
            FailType(L, index, "a table of " + std::to_string(Size) + " elements");
        std::array<T, Size> array;
        std::ranges::copy(elements, array.begin());
        return array;
    }
};

template <class Key, class T>
struct Stack<OrderedMap<Key, T>> : MapStack<OrderedMap<Key, T>, Key, T> {};
template <class Key, class T, class... More>
struct Stack<std::map<Key, T, More...>> : MapStack<std::map<Key, T, More...>, Key, T> {};
template <class Key, class T, class... More>
struct Stack<std::unordered_map<Key, T, More...>> : MapStack<std::unordered_map<Key, T, More...>, Key, T> {};
template <class Key, class T>
struct Stack<std::vector<std::pair<Key, T>>> : MapStack<std::vector<std::pair<Key, T>>, Key, T> {};

template <class T>
struct Stack<std::optional<T>> {
    static constexpr char kShape = Stack<T>::kShape;

    static bool Test(lua_State* L, int index) { return IsNil(L, index) || Stack<T>::Test(L, index); }
    static std::optional<T> Read(lua_State* L, int index) {
        return IsNil(L, index) ? std::nullopt : std::optional<T>(Stack<T>::Read(L, index));
    }
    static void Push(lua_State* L, const std::optional<T>& value) {
        value ? Stack<T>::Push(L, *value) : PushNil(L);
    }
    static void Push(lua_State* L, std::optional<T>&& value) {
        value ? Stack<T>::Push(L, std::move(*value)) : PushNil(L);
    }
};

} // namespace Tether
