/*
 * Divides fixed-point values component by component, takes integer roots, all through Sqrt64, and
 * reads sines, cosines and arc cosines from integer tables as fractions over a fixed denominator.
 */
#include "game/core/fixed/FixedMath.h"

#include "game/core/fixed/FAcosLUT.h"
#include "game/core/fixed/FInt3.h"
#include "game/core/fixed/FSinCosLUT.h"

#include <bit>

namespace Game::FixedMath {

FInt Divide(FInt f, std::int64_t b) {
    return Divide(f.i, b);
}

FInt Divide(FInt f, std::int64_t m, std::int64_t b) {
    return Divide(WrapMul(f.i, m), b);
}

FInt2 Divide(FInt2 v, std::int64_t b) {
    return {Divide(v.x, b), Divide(v.y, b)};
}

FInt2 Divide(FInt2 v, std::int64_t m, std::int64_t b) {
    return Divide(v * m, b);
}

FInt3 Divide(FInt3 v, std::int64_t b) {
    return v / b;
}

FInt3 Divide(FInt3 v, std::int64_t m, std::int64_t b) {
    return v * m / b;
}

std::int32_t CeilPowerOfTwo(std::int32_t x) {
    // Subtracting 1 first leaves exact powers unchanged. For 5, the 4 is 100 in binary, smears to
    // 111 and becomes 8; 0 turns into -1, stays all ones and returns to 0.
    std::int32_t smeared = WrapSub(x, 1);
    for (const int shift : {1, 2, 4, 8, 16})
        smeared |= smeared >> shift;
    return WrapAdd(smeared, 1);
}

std::int32_t Sqrt(std::int64_t a) {
    return static_cast<std::int32_t>(SqrtLong(a));
}

std::int64_t SqrtLong(std::int64_t a) {
    // A negative value has to stop here: as an unsigned argument it would become huge.
    return a <= 0 ? 0 : static_cast<std::int64_t>(Sqrt64(a));
}

std::uint32_t Sqrt32(std::uint32_t a) {
    return static_cast<std::uint32_t>(Sqrt64(a));
}

// Newton's iteration in integers: from any start at or above the root it falls to the root's integer part.
std::uint64_t Sqrt64(std::uint64_t a) {
    if (a == 0)
        return 0;
    // A power of two at or above the root, as the iteration requires. For 10 it is 4; the next
    // value is 3, which then repeats, so 3 is returned.
    std::uint64_t root = std::uint64_t{1} << ((std::bit_width(a) + 1) / 2);
    for (std::uint64_t next = (root + a / root) / 2; next < root; next = (root + a / root) / 2)
        root = next;
    return root;
}

FFactor sin(std::int64_t nom, std::int64_t den) {
    return {FSinCosLUT::sin_table()[FSinCosLUT::getIndex(nom, den)], FSinCosLUT::FACTOR};
}

FFactor cos(std::int64_t nom, std::int64_t den) {
    return {FSinCosLUT::cos_table()[FSinCosLUT::getIndex(nom, den)], FSinCosLUT::FACTOR};
}

void sincos(FFactor& s, FFactor& c, std::int64_t nom, std::int64_t den) {
    s = sin(nom, den);
    c = cos(nom, den);
}

void sincos(FFactor& s, FFactor& c, FFactor angle) {
    sincos(s, c, angle.nom, angle.den);
}

FFactor acos(std::int64_t nom, std::int64_t den) {
    const auto offset = static_cast<std::int32_t>(Divide(WrapMul(nom, FAcosLUT::HALF_COUNT), den));
    // A ratio of 0 falls on HALF_COUNT. COUNT itself can come out as the index, so the table needs
    // COUNT + 1 entries.
    const std::int32_t index = Clamp(WrapAdd(offset, FAcosLUT::HALF_COUNT), 0, FAcosLUT::COUNT);
    return {FAcosLUT::table()[index], FAcosLUT::FACTOR};
}

} // namespace Game::FixedMath
