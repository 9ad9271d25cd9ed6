#pragma once

#include <cstdint>

namespace Game {

/// Bit operations on signed 32-bit integers, for scripts. A shift's count is taken modulo 32.
struct BitUtil {
    static constexpr std::int32_t And(std::int32_t a, std::int32_t b) { return a & b; }
    static constexpr std::int32_t Or(std::int32_t a, std::int32_t b) { return a | b; }
    static constexpr std::int32_t Xor(std::int32_t a, std::int32_t b) { return a ^ b; }
    static constexpr std::int32_t LeftShift(std::int32_t a, std::int32_t b) { return a << (b & 31); }
    /// Keeps the sign.
    static constexpr std::int32_t RightShift(std::int32_t a, std::int32_t b) { return a >> (b & 31); }
};

} // namespace Game
