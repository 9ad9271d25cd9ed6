#pragma once

#include <cstdint>

namespace Engine {

/// A 16-bit float, as vertex buffers store them. Conversion rounds to the nearest, ties to even; what is too
/// large becomes infinite and NaN stays NaN.
struct Half {
    std::uint16_t bits = 0;

    Half() = default;
    explicit Half(float value) : bits(FromFloat(value)) {}
    explicit operator float() const { return ToFloat(bits); }

    static std::uint16_t FromFloat(float value);
    static float ToFloat(std::uint16_t bits);

    friend bool operator==(Half, Half) = default;
};

} // namespace Engine
