#pragma once

#include "game/core/fixed/FFactor.h"
#include "game/core/fixed/FFloat.h"
#include "game/core/fixed/FInt.h"
#include "game/core/fixed/FInt2.h"
#include "game/core/fixed/FInt3.h"
#include "game/datapool/records/CSColor.h"

#include <concepts>

namespace Game {

template <class T, class... Kinds>
concept OneOfKinds = (std::same_as<T, Kinds> || ...);

/// A value that reads and writes itself as text. Serialize may answer its argument for zero, so callers pass
/// "" and write nothing for an empty result. CSColor has the shape, but the readers know it as a kind of its
/// own.
template <class T>
concept ICustomSerializer = !std::same_as<T, CSColor> && requires(T value, std::string_view text) {
    { value.Serialize(text) } -> std::same_as<std::string>;
    value.Deserialize(text);
};

template <class T>
concept IntegerKind = OneOfKinds<T, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                                 std::int64_t, std::uint64_t>;

template <class T>
concept NumberKind = IntegerKind<T> || OneOfKinds<T, float, double>;

template <class T>
concept FixedPointKind = OneOfKinds<T, FInt, FInt2, FInt3, FFactor>;

template <class T>
concept PlainKind = NumberKind<T> || OneOfKinds<T, bool, std::string, CSColor> || std::is_enum_v<T>;

/// What the helpers' GetAttribute can read.
template <class T>
concept AttributeKind = PlainKind<T> || FixedPointKind<T>;

/// Reads a default value from its text.
template <class T>
T Deserialized(std::string_view text) {
    T value{};
    value.Deserialize(text);
    return value;
}

} // namespace Game
