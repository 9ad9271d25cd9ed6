#pragma once

#include "base/Numeric.h"
#include "game/core/Prelude.h"

namespace Game {

struct FFactor;
struct FInt;
struct FInt2;
struct FInt3;

/// The integer toolbox of the deterministic arithmetic. Nothing here or in the fixed-point types can fault:
/// sums and products wrap and a zero divisor gives 0. Other machines compute the same battles, so every wrap,
/// narrowing and rounding is part of the contract.
namespace FixedMath {

/// The quotient truncated toward zero.
template <std::signed_integral T>
constexpr T DivideTruncating(T a, T b) {
    if (b == 0)
        return 0;
    return b == -1 ? WrapNegate(a) : a / b;
}

/// The nearest quotient, halves away from zero, in the width of the wider operand.
template <std::signed_integral A, std::signed_integral B, class T = std::common_type_t<A, B>>
constexpr T Divide(A a, B b) {
    const T half = b / 2;
    return DivideTruncating<T>(WrapAdd<T>(a, (a ^ b) >= 0 ? half : -half), b);
}

/// The same for each raw component, which the longer forms multiply by `m` first.
FInt Divide(FInt f, std::int64_t b);
FInt Divide(FInt f, std::int64_t m, std::int64_t b);
FInt2 Divide(FInt2 v, std::int64_t b);
FInt2 Divide(FInt2 v, std::int64_t m, std::int64_t b);
FInt3 Divide(FInt3 v, std::int64_t b);
FInt3 Divide(FInt3 v, std::int64_t m, std::int64_t b);

/// For integers and FInt. The lower bound is tested first, so crossed bounds are allowed.
template <class T>
constexpr T Clamp(T a, std::type_identity_t<T> min, std::type_identity_t<T> max) {
    if (a < min)
        return min;
    return a > max ? max : a;
}

constexpr std::int64_t Max(std::int64_t a, std::int64_t b) {
    return a > b ? a : b;
}

/// src + (dest - src) * nom / den, rounded, in the operands' own width.
template <std::signed_integral T>
constexpr T Lerp(T src, T dest, T nom, T den) {
    return Divide(WrapAdd(WrapMul(WrapSub(dest, src), nom), WrapMul(src, den)), den);
}

/// True for 0 as well.
constexpr bool IsPowerOfTwo(std::int32_t x) {
    return (x & WrapSub(x, 1)) == 0;
}

/// 5 and 8 give 8; 0 gives 0.
std::int32_t CeilPowerOfTwo(std::int32_t x);

/// The integer part of the root; 0 for a negative argument. Sqrt keeps its low 32 bits.
std::int32_t Sqrt(std::int64_t a);
std::int64_t SqrtLong(std::int64_t a);
std::uint32_t Sqrt32(std::uint32_t a);
std::uint64_t Sqrt64(std::uint64_t a);

/// Of an angle in radians, from the tables; the results have the denominator 10000.
FFactor sin(std::int64_t nom, std::int64_t den);
FFactor cos(std::int64_t nom, std::int64_t den);
void sincos(FFactor& s, FFactor& c, std::int64_t nom, std::int64_t den);
void sincos(FFactor& s, FFactor& c, FFactor angle);

/// Radians with the denominator 10000. An argument outside -1 to 1 counts as the nearer end.
FFactor acos(std::int64_t nom, std::int64_t den);

} // namespace FixedMath
} // namespace Game
