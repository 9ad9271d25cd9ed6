#pragma once

#include <cstddef>
#include <new>

namespace Base {

/// The process's one T, made on first use and never destroyed, so that static initialisers and destructors
/// may use it in any order. T is a type private to the file that keeps the state.
template <class T>
T& NeverDestroyed() {
    alignas(T) static std::byte storage[sizeof(T)];
    static T* const instance = new (storage) T();
    return *instance;
}

} // namespace Base
