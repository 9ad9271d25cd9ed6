#pragma once

#include "game/core/Prelude.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Game {

/// A mantissa with an exponent, as the game tables write it: "-15^3". It is carried, not computed with.
struct FFloat {
    /// The mantissa's size.
    std::uint64_t ui = 0;
    std::int32_t exp = 0;
    /// The mantissa's sign, +1 or -1.
    std::int32_t symbol = 1;

    static const FFloat zero;

    constexpr FFloat() = default;
    constexpr FFloat(std::int64_t mantissa, std::int32_t exponent)
        : ui(mantissa < 0 ? -static_cast<std::uint64_t>(mantissa) : mantissa), exp(exponent),
          symbol(mantissa < 0 ? -1 : 1) {}

    bool operator==(const FFloat&) const = default;

    /// Unlike the other numbers, zero is written out too.
    std::string Serialize(std::string_view emptyStr = {}) const;
    /// An empty text is zero. Throws FormatError for anything but two 32-bit integers around a "^".
    void Deserialize(std::string_view text);
};

inline constexpr FFloat FFloat::zero;

} // namespace Game
