#pragma once

#include "game/core/fixed/FFactor.h"

namespace Engine {
struct Vector2;
}

namespace Game {

/// A plane vector in raw thousandths. As with FInt, products are not rescaled and everything wraps.
struct FInt2 {
    std::int64_t x = 0;
    std::int64_t y = 0;

    static constexpr std::int32_t Precision = 1000;
    static constexpr float FloatPrecision = 1000.0f;
    static constexpr float PrecisionFactor = 0.001f;

    /// Scripts may replace these two.
    static FInt2 zero;
    static FInt2 UVinvaild;

    constexpr FInt2() = default;
    constexpr FInt2(std::int64_t x, std::int64_t y) : x(x), y(y) {}

    /// Each component converts as FInt does from and to a float.
    explicit FInt2(const Vector2& vector);
    Vector2 vec2() const;
    explicit operator Vector2() const;

    static FInt2 FromInt3XZ(FInt3 w);
    static FInt3 ToInt3XZ(FInt2 p);

    friend constexpr FInt2 operator-(FInt2 a) { return {WrapNegate(a.x), WrapNegate(a.y)}; }
    friend constexpr FInt2 operator+(FInt2 a, FInt2 b) { return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y)}; }
    friend constexpr FInt2 operator-(FInt2 a, FInt2 b) { return a + -b; }
    friend constexpr FInt2 operator*(FInt2 a, std::int64_t k) { return {WrapMul(a.x, k), WrapMul(a.y, k)}; }
    friend constexpr FInt2 operator*(FInt2 a, FFactor f) { return {(a.x * f).i, (a.y * f).i}; }
    friend constexpr FInt2 operator/(FInt2 a, FFactor f) { return a * f.Inverse(); }
    friend constexpr bool operator==(FInt2, FInt2) = default;

    static constexpr std::int64_t Dot(FInt2 a, FInt2 b) {
        return WrapAdd(WrapMul(a.x, b.x), WrapMul(a.y, b.y));
    }
    static constexpr std::int64_t Det(FInt2 a, FInt2 b) {
        return WrapSub(WrapMul(a.x, b.y), WrapMul(a.y, b.x));
    }
    static FInt2 Min(FInt2 a, FInt2 b);
    static FInt2 Max(FInt2 a, FInt2 b);

    constexpr std::int64_t sqrMagnitude() const { return Dot(*this, *this); }
    /// The root's low 32 bits, where Distance keeps them all.
    std::int64_t magnitude() const;
    static std::int64_t Distance(FInt2 a, FInt2 b);

    /// To the length 1000. The zero vector stays as it is.
    void Normalize();
    FInt2 normalized() const;
    static FInt2 ClampMagnitude(FInt2 v, std::int32_t maxLength);

    /// Turns `p` counter-clockwise about `axis`. The turned offset is narrowed to 32 bits.
    static FInt2 RotatePoint(FInt2 p, FInt2 axis, std::int32_t degrees);
    static FInt2 RotatePoint(FInt2 p, FInt2 axis, FFactor radians);

    constexpr bool Equals(FInt2 other) const { return *this == other; }
    std::int32_t GetHashCode() const;

    /// "(1.5, -2)", for display only.
    std::string ToString() const;
    /// "1500|-2000", or `emptyStr` for the zero vector.
    std::string Serialize(std::string_view emptyStr = {}) const;
    /// An empty text is the zero vector. Throws FormatError or RangeError for a malformed one.
    void Deserialize(std::string_view text);
    /// The same, but an empty text and "empty" give the current `zero`.
    static FInt2 Parse(std::string_view text);
};

} // namespace Game
