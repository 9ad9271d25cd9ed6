/*
 * Builds the sine and cosine tables, each on its first use, and turns a rational angle into a step
 * that indexes either of them.
 */
#include "game/core/fixed/FSinCosLUT.h"

#include "game/core/fixed/FixedMath.h"

#include <numbers>

namespace Game {
namespace {

// Two pi times FACTOR, rounded; it cancels the FACTOR inside NOM_MUL.
constexpr std::int64_t kTwoPiTimesFactor = 62832;

// No entry lies within 0.0004 of a rounding tie, so any maths library gives the same table.
template <class Function>
FSinCosLUT::Table Tabulate(Function function) {
    FSinCosLUT::Table table{};
    for (int step = 0; step < FSinCosLUT::COUNT; ++step)
        table[step] =
            RoundToInt(function(2 * std::numbers::pi * step / FSinCosLUT::COUNT) * FSinCosLUT::FACTOR);
    return table;
}

} // namespace

const FSinCosLUT::Table& FSinCosLUT::sin_table() {
    static const Table table = Tabulate([](double angle) { return std::sin(angle); });
    return table;
}

const FSinCosLUT::Table& FSinCosLUT::cos_table() {
    static const Table table = Tabulate([](double angle) { return std::cos(angle); });
    return table;
}

std::int32_t FSinCosLUT::getIndex(std::int64_t nom, std::int64_t den) {
    // A quarter turn, 15708 / 10000, gives step 1024. The mask wraps negative steps too: -1
    // becomes 4095. A zero denominator gives step 0.
    const std::int64_t step =
        FixedMath::DivideTruncating(WrapMul(nom, NOM_MUL), WrapMul(den, kTwoPiTimesFactor));
    return static_cast<std::int32_t>(step & MASK);
}

} // namespace Game
