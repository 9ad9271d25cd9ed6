#pragma once

#include "game/core/Prelude.h"

#include <algorithm>
#include <memory>
#include <vector>

/// The steps that the list actions share. Elements compare with ==: shared objects by identity, values by
/// content. A bad index throws RangeError and leaves the list as it was.
namespace Game::Tools::ListEdits {

template <class T>
using List = std::shared_ptr<std::vector<T>>;

template <class T>
void RemoveFirst(std::vector<T>& list, const T& element) {
    if (const auto found = std::ranges::find(list, element); found != list.end())
        list.erase(found);
}

template <class T>
void InsertAt(std::vector<T>& list, std::int32_t index, T element) {
    if (index < 0 || static_cast<std::size_t>(index) > list.size())
        throw RangeError("index " + std::to_string(index) + " is out of range");
    list.insert(list.begin() + index, std::move(element));
}

template <class T>
T& At(std::vector<T>& list, std::int32_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size())
        throw RangeError("index " + std::to_string(index) + " is out of range");
    return list[static_cast<std::size_t>(index)];
}

/// Takes the element at one index out and puts it in at the other.
template <class T>
void Move(std::vector<T>& list, std::int32_t from, std::int32_t to) {
    T element = At(list, from);
    if (to < 0 || static_cast<std::size_t>(to) >= list.size())
        throw RangeError("index " + std::to_string(to) + " is out of range");
    RemoveFirst(list, element);
    InsertAt(list, to, std::move(element));
}

} // namespace Game::Tools::ListEdits
