#pragma once

#include <concepts>
#include <cstdint>

namespace Game {

enum class FIXED_NUMBER_TYPE : std::int32_t { FINT = 1, FFACTOR = 2, FFLOAT = 3 };

/// A scalar that tells scripts its kind. A concept, so that the numbers stay plain values.
template <class Number>
concept IFixedNumber = requires(const Number number) {
    { number.type() } -> std::same_as<FIXED_NUMBER_TYPE>;
};

} // namespace Game
