#pragma once

#include <array>
#include <cstdint>

namespace Game {

/// The arc cosine in radians, times FACTOR and rounded, at even steps from -1 to 1, both included.
struct FAcosLUT {
    static constexpr std::int32_t COUNT = 1024;
    static constexpr std::int32_t HALF_COUNT = COUNT / 2;
    static constexpr std::int32_t FACTOR = 10000;

    using Table = std::array<std::int32_t, COUNT + 1>;

    static const Table& table();
};

} // namespace Game
