#pragma once

#include <array>
#include <cstdint>

namespace Game {

/// Sine and cosine, times FACTOR and rounded, at COUNT even steps around the circle.
struct FSinCosLUT {
    static constexpr std::int32_t BITS = 12;
    static constexpr std::int32_t COUNT = 1 << BITS;
    static constexpr std::int32_t MASK = COUNT - 1;
    static constexpr std::int32_t FACTOR = 10000;
    static constexpr std::int32_t NOM_MUL = COUNT * FACTOR;

    using Table = std::array<std::int32_t, COUNT>;

    static const Table& sin_table();
    static const Table& cos_table();

    /// The step of an angle in radians, cut toward zero and wrapped around the circle.
    static std::int32_t getIndex(std::int64_t nom, std::int64_t den);
};

} // namespace Game
