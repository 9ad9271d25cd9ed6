/*
 * Holds a colour as four floats and supplies the Dot and Zip that work on all four channels, alpha
 * included, beside what VectorOperations brings.
 */
#pragma once

#include "engine/math/Vector.h"

namespace Engine {

/// Red, green, blue and straight alpha, usually in [0, 1]. Transparent black by default.
struct Color : VectorOperations<Color> {
    float r = 0, g = 0, b = 0, a = 0;

    constexpr Color() = default;
    // Alpha defaults to 1 here, unlike in the default constructor: Color(0, 0, 0) is opaque, and
    // Color() is transparent.
    constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

    static constexpr Color White() { return {1, 1, 1}; }
    static constexpr Color Black() { return {0, 0, 0}; }

    static constexpr float Dot(Color p, Color q) { return Vector4::Dot(p.ToVector(), q.ToVector()); }
    static constexpr Color Zip(Color p, Color q, auto f) {
        return {f(p.r, q.r), f(p.g, q.g), f(p.b, q.b), f(p.a, q.a)};
    }

    friend constexpr Color operator*(Color p, Color q) { return Scale(p, q); }
    // Leaves red, green and blue as they are, since alpha is not multiplied into them.
    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Vector4 ToVector() const { return {r, g, b, a}; }
};

} // namespace Engine
