#pragma once

#include <tuple>

namespace Game {

/// A member of a record and its key. A record lists them in `kFields`, in the order in which they are
/// written; that one list drives JSON and the tables that scripts pass.
template <class Owner, class Held>
struct JsonField {
    constexpr JsonField(const char* key, Held Owner::*member) : key(key), member(member) {}

    const char* key;
    Held Owner::*member;
};

template <class T>
concept JsonRecord = requires {
    T::kFields;
};

} // namespace Game
