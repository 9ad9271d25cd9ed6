/*
 * Supplies the arithmetic around a battle step: directions and rod tips by angle, the pull between
 * tip and fish, random numbers, and the packing of input into a byte. The angle tables are filled
 * on first use and then only read. The two random streams are separate, so draws by the scripts do
 * not shift the numbers of a battle.
 */
#include "game/battle/CBattleHelper.h"

#include "base/text/Format.h"
#include "game/core/fixed/FRandom.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace Game {
namespace {

constexpr int kHighestLevel = 4;
constexpr int kRightFlag = 5;
constexpr int kHoldFlag = 6;
constexpr int kUltFlag = 7;
constexpr std::int64_t kRodTipDistance = 3000;

// Flag 0 is the top bit, 0x80, and flag 7 the lowest, 0x01.
constexpr int MaskOf(int flag) {
    return 0x80 >> flag;
}

/// A vector for each whole degree from -limit to limit. No entry of either table lies within 0.004 of a
/// rounding tie, so any maths library gives the same ones.
template <int limit>
class AngleTable {
public:
    explicit AngleTable(FInt3 (*entryAt)(double radians)) {
        for (int degrees = -limit; degrees <= limit; ++degrees)
            m_entries[degrees + limit] = entryAt(degrees * std::numbers::pi / 180);
    }

    // With a limit of 80, -80 is entry 0, and 95 is clamped to 80, which is entry 160.
    FInt3 operator[](int degrees) const { return m_entries[std::clamp(degrees, -limit, limit) + limit]; }

private:
    std::array<FInt3, 2 * limit + 1> m_entries;
};

FRandom& ScriptStream() {
    static FRandom stream;
    return stream;
}

FRandom& FRandom_Core() {
    static FRandom stream;
    return stream;
}

} // namespace

FInt3 CBattleHelper::GetDashForceDir(std::int32_t horizontalAngle) {
    // 0 degrees gives (0, 0, 1000) and 90 gives (1000, 0, 0).
    static const AngleTable<180> DashForceDirLUT([](double angle) {
        return FInt3(RoundToInt(FInt3::Precision * std::sin(angle)), 0,
                     RoundToInt(FInt3::Precision * std::cos(angle)));
    });
    return DashForceDirLUT[horizontalAngle];
}

FInt3 CBattleHelper::GetRodTipPosXY(std::int32_t horizontalAngle) {
    // At 45 degrees the tip is at (3000, 0, 3000). The tangent grows without bound towards 90,
    // which the table's limit keeps away from.
    static const AngleTable<80> RodTipPosXYLUT([](double angle) {
        return FInt3(RoundToInt(kRodTipDistance * std::tan(angle)), 0, kRodTipDistance);
    });
    return RodTipPosXYLUT[horizontalAngle];
}

// For a fish at (0, 0, 7000) and a straight rod, the way to the tip is (0, 0, -4000), so the
// direction is (0, 0, -1000) and the value 4000. The tip's height is 0, so a fish's depth adds to
// the distance and tilts the pull.
RodPull CBattleHelper::GetRodForceByPosAngle(FInt3 fishPos, std::int32_t rodAngle) {
    const FInt3 toTip = GetRodTipPosXY(rodAngle) - fishPos;
    return {toTip.NormalizeToNoModify(FInt3::Precision), toTip.magnitude()};
}

void CBattleHelper::SetRandomSeed(std::uint32_t seed) {
    ScriptStream().Seed(seed);
}

std::int32_t CBattleHelper::RandomRange(std::int32_t min, std::int32_t max) {
    return ScriptStream().Range(min, max);
}

void CBattleHelper::SetCRandomSeed(std::uint32_t seed) {
    FRandom_Core().Seed(seed);
}

std::int32_t CBattleHelper::CRandomRange(std::int32_t min, std::int32_t max) {
    return FRandom_Core().Range(min, max);
}

BattleCommandByte CBattleHelper::EncodeCMD(std::int32_t rodLevel, std::int32_t sign, bool hold, bool ult) {
    if (rodLevel < 0 || rodLevel > kUltFlag)
        throw RangeError(Format("the rod level {0} is out of range", rodLevel));
    // Level 3 to the right with the reel held is 0x10 | 0x04 | 0x02 = 0x16.
    return MaskOf(rodLevel) | (sign > 0 ? MaskOf(kRightFlag) : 0) | (hold ? MaskOf(kHoldFlag) : 0) |
           (ult ? MaskOf(kUltFlag) : 0);
}

BattleInput CBattleHelper::DecodeCMD(BattleCommandByte command) {
    const auto isSet = [&](int flag) { return (command & MaskOf(flag)) != 0; };
    // Searches down from the highest level, so 0x50, with levels 1 and 3 set, gives 3. The flag of
    // level 0 needs no test, since the loop ends there anyway.
    int level = kHighestLevel;
    while (level > 0 && !isSet(level))
        --level;
    return {level, isSet(kRightFlag) ? 1 : -1, isSet(kHoldFlag), isSet(kUltFlag)};
}

} // namespace Game
