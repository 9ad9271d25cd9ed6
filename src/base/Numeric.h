#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>

namespace Base {

/// Two's-complement arithmetic that wraps where the plain operators would be undefined.
template <std::integral T>
constexpr T WrapAdd(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) + static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapSub(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) - static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapMul(T a, std::type_identity_t<T> b) {
    return static_cast<T>(static_cast<std::uint64_t>(a) * static_cast<std::uint64_t>(b));
}

template <std::integral T>
constexpr T WrapNegate(T a) {
    return WrapSub<T>(0, a);
}

/// 0.5 gives 0, 1.5 and 2.5 give 2. Nothing in the program changes the rounding mode that this relies on.
template <std::floating_point T>
T RoundHalfEven(T value) {
    return std::rint(value);
}

/// 0.5 gives 1, -2.5 gives -3.
template <std::floating_point T>
T RoundHalfAway(T value) {
    return std::round(value);
}

/// Truncates toward zero. NaN gives 0 and what does not fit the nearest limit, as on the phones' processors.
template <std::integral Integer = std::int32_t, std::floating_point T>
constexpr Integer Truncate(T value) {
    using Limits = std::numeric_limits<Integer>;
    if (value != value)
        return 0;
    if (value <= static_cast<T>(Limits::min()))
        return Limits::min();
    if (value >= static_cast<T>(Limits::max()))
        return Limits::max();
    return static_cast<Integer>(value);
}

/// The nearest integer, halves to even, with the limits of Truncate.
template <std::integral Integer = std::int32_t, std::floating_point T>
Integer RoundToInt(T value) {
    return Truncate<Integer>(RoundHalfEven(value));
}

/// The next integer down, with the limits of Truncate.
template <std::integral Integer = std::int32_t, std::floating_point T>
Integer FloorToInt(T value) {
    return Truncate<Integer>(std::floor(value));
}

} // namespace Base
