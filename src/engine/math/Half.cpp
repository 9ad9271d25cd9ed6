/*
 * Converts between 32-bit and 16-bit floats with integer work on their bit patterns. The sign is
 * split off first, then the magnitude picks the case: not finite, too large, subnormal or normal.
 */
#include "engine/math/Half.h"

#include <bit>

namespace Engine {

std::uint16_t Half::FromFloat(float value) {
    const auto word = std::bit_cast<std::uint32_t>(value);
    const auto sign = static_cast<std::uint16_t>((word >> 16) & 0x8000u);
    const std::uint32_t magnitude = word & 0x7FFFFFFFu;
    if (magnitude >= 0x7F800000u) // infinity or NaN, which keeps a quiet bit
        return sign | 0x7C00u | (magnitude > 0x7F800000u ? 0x0200u : 0u);
    // This is 65520, halfway between the largest half, 65504, and 65536; the tie goes to infinity.
    if (magnitude >= 0x477FF000u) // rounds past the largest half
        return sign | 0x7C00u;
    if (magnitude < 0x38800000u) { // below the smallest normal half
        // Below 2^-25, half the smallest subnormal half, only the signed zero is left.
        if (magnitude < 0x33000000u)
            return sign;
        const std::uint32_t mantissa = (magnitude & 0x007FFFFFu) | 0x00800000u;
        // The shift runs from 14 to 24. For 2^-24 it is 23, which leaves kept at 1.
        const int shift = 126 - static_cast<int>(magnitude >> 23);
        const std::uint32_t kept = mantissa >> shift, rest = mantissa & ((1u << shift) - 1),
                            half = 1u << (shift - 1);
        // A carry out of 0x3FF gives 0x400, which is rightly the smallest normal half.
        const std::uint32_t rounded = kept + (rest > half || (rest == half && (kept & 1u)) ? 1u : 0u);
        return sign | static_cast<std::uint16_t>(rounded);
    }
    // Moves the exponent bias from 127 to 15: 1.0 is 0x3F800000, becomes 0x07800000 and shifts
    // down to 0x3C00.
    const std::uint32_t rebased = magnitude - 0x38000000u;
    const std::uint32_t kept = rebased >> 13, rest = rebased & 0x1FFFu;
    const std::uint32_t rounded = kept + (rest > 0x1000u || (rest == 0x1000u && (kept & 1u)) ? 1u : 0u);
    return sign | static_cast<std::uint16_t>(rounded);
}

float Half::ToFloat(std::uint16_t bits) {
    const std::uint32_t sign = (bits & 0x8000u) << 16;
    const std::uint32_t exponent = (bits >> 10) & 0x1Fu, mantissa = bits & 0x3FFu;
    if (exponent == 0x1F)
        return std::bit_cast<float>(sign | 0x7F800000u | (mantissa << 13));
    if (exponent != 0)
        return std::bit_cast<float>(sign | ((exponent + 112) << 23) | (mantissa << 13));
    // A subnormal half is a normal float.
    const float value = static_cast<float>(mantissa) * 5.9604645e-8f;
    return sign ? -value : value;
}

} // namespace Engine
