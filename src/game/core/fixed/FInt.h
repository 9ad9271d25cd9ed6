#pragma once

#include "game/core/fixed/FixedMath.h"
#include "game/core/fixed/IFixedNumber.h"

#include <compare>
#include <string>
#include <string_view>

namespace Game {

/// A count of thousandths. Products and quotients work on the raw counts and are not rescaled.
struct FInt {
    std::int64_t i = 0;

    static const FInt zero;
    /// Raw 1, that is 0.001.
    static const FInt one;

    constexpr FInt() = default;

    /// An integer is taken as the raw count: 5 is 0.005.
    template <std::integral Integer>
    constexpr FInt(Integer raw) : i(static_cast<std::int64_t>(raw)) {}

    /// A float is the value: times 1000 in single precision, halves to even.
    explicit FInt(float value) : i(RoundToInt<std::int64_t>(value * 1000.0f)) {}

    constexpr FIXED_NUMBER_TYPE type() const { return FIXED_NUMBER_TYPE::FINT; }

    /// A product with 0.001f, which is not always the quotient by 1000.
    constexpr float scalar() const { return static_cast<float>(i) * 0.001f; }
    constexpr double scalarDouble() const { return static_cast<double>(i) * 0.001; }

    constexpr explicit operator float() const { return scalar(); }
    constexpr explicit operator std::int64_t() const { return i; }
    constexpr explicit operator std::uint32_t() const { return static_cast<std::uint32_t>(i); }

    friend constexpr FInt operator-(FInt a) { return WrapNegate(a.i); }
    friend constexpr FInt operator+(FInt a, FInt b) { return WrapAdd(a.i, b.i); }
    friend constexpr FInt operator-(FInt a, FInt b) { return WrapSub(a.i, b.i); }
    friend constexpr FInt operator*(FInt a, FInt b) { return WrapMul(a.i, b.i); }
    friend constexpr FInt operator/(FInt a, FInt b) { return FixedMath::Divide(a.i, b.i); }
    friend constexpr auto operator<=>(FInt, FInt) = default;

    static constexpr FInt Min(FInt a, FInt b) { return a < b ? a : b; }
    static constexpr FInt Max(FInt a, FInt b) { return a > b ? a : b; }
    constexpr FInt Clamp(std::int32_t min, std::int32_t max) const { return FixedMath::Clamp(i, min, max); }

    constexpr bool Equals(FInt other) const { return i == other.i; }
    constexpr int CompareTo(FInt other) const { return (i > other.i) - (i < other.i); }
    constexpr std::int32_t GetHashCode() const { return static_cast<std::int32_t>(i ^ (i >> 32)); }

    /// The raw count: 1.5 prints as "1500".
    std::string ToString() const;
    /// The same, but `emptyStr` for zero.
    std::string Serialize(std::string_view emptyStr = {}) const;
    /// An empty text is zero. Throws FormatError for anything but a 64-bit integer.
    void Deserialize(std::string_view text);
};

inline constexpr FInt FInt::zero{0};
inline constexpr FInt FInt::one{1};

} // namespace Game
