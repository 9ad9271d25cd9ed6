#pragma once

#include "game/core/fixed/FInt2.h"

namespace Engine {
struct Vector3;
}

namespace Game {

/// A space vector in raw thousandths. As with FInt, products are not rescaled and everything wraps.
struct FInt3 {
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::int64_t z = 0;

    static constexpr std::int32_t Precision = 1000;
    static constexpr float FloatPrecision = 1000.0f;
    static constexpr float PrecisionFactor = 0.001f;

    static const FInt3 zero;
    static const FInt3 one;
    static const FInt3 half;
    static const FInt3 forward;
    static const FInt3 up;
    static const FInt3 right;

    constexpr FInt3() = default;
    constexpr FInt3(std::int64_t x, std::int64_t y, std::int64_t z) : x(x), y(y), z(z) {}

    /// Each component converts as FInt does from and to a float.
    explicit FInt3(const Vector3& vector);
    Vector3 vec3() const;
    explicit operator Vector3() const;

    /// Any index but 0 and 1 means z.
    constexpr std::int64_t& operator[](int index) { return index == 0 ? x : index == 1 ? y : z; }
    constexpr std::int64_t operator[](int index) const { return index == 0 ? x : index == 1 ? y : z; }
    constexpr FInt2 xz() const { return {x, z}; }

    friend constexpr FInt3 operator-(FInt3 a) { return {WrapNegate(a.x), WrapNegate(a.y), WrapNegate(a.z)}; }
    friend constexpr FInt3 operator+(FInt3 a, FInt3 b) {
        return {WrapAdd(a.x, b.x), WrapAdd(a.y, b.y), WrapAdd(a.z, b.z)};
    }
    friend constexpr FInt3 operator-(FInt3 a, FInt3 b) { return a + -b; }
    friend constexpr FInt3 operator*(FInt3 a, FInt3 b) {
        return {WrapMul(a.x, b.x), WrapMul(a.y, b.y), WrapMul(a.z, b.z)};
    }
    friend constexpr FInt3 operator*(FInt3 a, FInt f) { return a * FInt3(f.i, f.i, f.i); }
    friend constexpr FInt3 operator*(FInt3 a, std::integral auto k) { return a * FInt(k); }
    friend constexpr FInt3 operator/(FInt3 a, std::signed_integral auto k) {
        return {FixedMath::Divide(a.x, k), FixedMath::Divide(a.y, k), FixedMath::Divide(a.z, k)};
    }
    friend constexpr FInt3 operator*(FInt3 a, FFactor f) { return a * f.nom / f.den; }
    friend constexpr FInt3 operator/(FInt3 a, FFactor f) { return a * f.Inverse(); }
    friend constexpr bool operator==(FInt3, FInt3) = default;

    /// These compute in the precision of their right operand, and round halves to even.
    friend FInt3 operator*(FInt3 a, float s);
    friend FInt3 operator*(FInt3 a, double s);
    friend FInt3 operator*(FInt3 a, const Vector3& w);
    friend FInt3 operator/(FInt3 a, float s);
    friend FInt3 operator/(FInt3 a, double s);

    static constexpr std::int64_t Dot(FInt3 a, FInt3 b) { return WrapAdd(DotXZ(a, b), WrapMul(a.y, b.y)); }
    static constexpr std::int64_t DotXZ(FInt3 a, FInt3 b) { return FInt2::Dot(a.xz(), b.xz()); }
    /// Unlike the other products, this one is brought back to thousandths.
    static FInt3 Cross(FInt3 a, FInt3 b);

    constexpr std::int64_t sqrMagnitudeLong() const { return Dot(*this, *this); }
    constexpr std::int64_t unsafeSqrMagnitude() const { return sqrMagnitudeLong(); }
    constexpr std::int64_t sqrMagnitudeLong2D() const { return DotXZ(*this, *this); }
    constexpr std::int64_t XZSqrMagnitude(FInt3 other) const { return (*this - other).sqrMagnitudeLong2D(); }
    std::int32_t magnitude() const { return FixedMath::Sqrt(sqrMagnitudeLong()); }
    std::int32_t costMagnitude() const { return magnitude(); }
    std::int32_t magnitude2D() const { return FixedMath::Sqrt(sqrMagnitudeLong2D()); }

    /// In floating point, where nothing wraps: the first two in raw units, the others in whole ones.
    double sqrMagnitude() const;
    float safeMagnitude() const;
    float worldMagnitude() const;
    float safeSqrMagnitude() const;

    FInt3 abs() const;
    constexpr FInt3 Normal2D() const { return {z, y, WrapNegate(x)}; }
    /// Halves this vector, rounding down, and returns it.
    constexpr FInt3 DivBy2() { return *this = {x >> 1, y >> 1, z >> 1}; }

    /// Brings this vector to a raw length and returns it. The zero vector stays as it is.
    FInt3 NormalizeTo(std::int32_t length) { return *this = NormalizeToNoModify(length); }
    FInt3 NormalizeToNoModify(std::int32_t length) const;

    static FInt3 MoveTowards(FInt3 from, FInt3 to, std::int32_t step);
    /// Neither form clamps `t`; the second works in 32 bits.
    static FInt3 Lerp(FInt3 a, FInt3 b, FFactor t) { return a + (b - a) * t; }
    static FInt3 Lerp(FInt3 a, FInt3 b, float t);

    /// The horizontal direction, of length 1000, after a turn that takes forward to right.
    FInt3 RotateY(FFactor radians) const;
    FInt3 RotateY(std::int32_t degrees) const;

    /// Radians between two vectors whose lengths' product fits 32 bits.
    static float Angle(FInt3 a, FInt3 b);
    static FFactor AngleInt(FInt3 a, FInt3 b);

    /// The angle from `a` to `b` around the whole horizontal circle: from right to forward it is 90 degrees.
    /// An operand without height must already have the length 1000.
    static std::int32_t RotationAngleXZ2D(FInt3 a, FInt3 b);
    static FFactor RotationAngleXZ2DRadians(FInt3 a, FInt3 b);

    constexpr bool Equals(FInt3 other) const { return *this == other; }
    constexpr bool IsEqualXZ(FInt3 other) const { return xz() == other.xz(); }
    std::int32_t GetHashCode() const;

    /// "1.5,0,-2", for display only.
    std::string ToString() const;
    /// "1500|0|-2000", or `emptyStr` for the zero vector.
    std::string Serialize(std::string_view emptyStr = {}) const;
    /// An empty text is the zero vector. Throws FormatError or RangeError for a malformed one.
    void Deserialize(std::string_view text);
    /// The same, and "empty" is the zero vector too.
    static FInt3 Parse(std::string_view text);
};

inline constexpr FInt3 FInt3::zero{0, 0, 0};
inline constexpr FInt3 FInt3::one{1000, 1000, 1000};
inline constexpr FInt3 FInt3::half{500, 500, 500};
inline constexpr FInt3 FInt3::forward{0, 0, 1000};
inline constexpr FInt3 FInt3::up{0, 1000, 0};
inline constexpr FInt3 FInt3::right{1000, 0, 0};

} // namespace Game
