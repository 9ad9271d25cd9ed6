#pragma once

#include "game/core/Prelude.h"

#include <algorithm>
#include <iterator>
#include <memory>
#include <vector>

/// The steps that the list actions share. They act at an index, so that equal elements keep their places;
/// where they look for an element, it compares with ==: shared objects by identity, values by content. A bad
/// index throws RangeError and leaves the list as it was.
namespace Game::Tools::ListEdits {

template <class T>
using List = std::shared_ptr<std::vector<T>>;

/// The last, since an element that was added went to the end, and a redo puts it there again.
template <class T>
void RemoveLast(std::vector<T>& list, const T& element) {
    if (const auto found = std::ranges::find(list.rbegin(), list.rend(), element); found != list.rend())
        list.erase(std::next(found).base());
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

template <class T>
void RemoveAt(std::vector<T>& list, std::int32_t index) {
    At(list, index);
    list.erase(list.begin() + index);
}

/// Takes the element at one index out and puts it in at the other.
template <class T>
void Move(std::vector<T>& list, std::int32_t from, std::int32_t to) {
    T element = At(list, from);
    if (to < 0 || static_cast<std::size_t>(to) >= list.size())
        throw RangeError("index " + std::to_string(to) + " is out of range");
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(element));
}

} // namespace Game::Tools::ListEdits
