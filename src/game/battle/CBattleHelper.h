#pragma once

#include "game/battle/BattleInput.h"
#include "game/core/fixed/FInt3.h"

namespace Game {

/// The rod pulls a fish towards its tip, the harder the further away it is.
struct RodPull {
    /// Of length 1000, or zero for a fish at the tip.
    FInt3 dir;
    /// The raw distance.
    std::int32_t value = 0;
};

/// The battle rules that the scripts and CBattle share. Main thread only.
///
/// Angles are whole degrees, positive to the right; x is sideways, y height, and z away from the player.
class CBattleHelper {
public:
    /// The horizontal direction, of length 1000. The angle is clamped to 180 degrees either way.
    static FInt3 GetDashForceDir(std::int32_t horizontalAngle);

    /// The tip stays 3 units ahead and moves sideways. The angle is clamped to 80 degrees either way.
    static FInt3 GetRodTipPosXY(std::int32_t horizontalAngle);

    static RodPull GetRodForceByPosAngle(FInt3 fishPos, std::int32_t rodAngle);

    /// The scripts' own random stream. Ranges include both ends.
    static void SetRandomSeed(std::uint32_t seed);
    static std::int32_t RandomRange(std::int32_t min, std::int32_t max);

    /// The core stream, which a battle seeds and its fish draws from.
    static void SetCRandomSeed(std::uint32_t seed);
    static std::int32_t CRandomRange(std::int32_t min, std::int32_t max);

    /// A sign of 0 counts as left. Throws RangeError for a level outside 0 to 7; scripts may rely on 5, 6 and
    /// 7 setting the last three flags.
    static BattleCommandByte EncodeCMD(std::int32_t rodLevel, std::int32_t sign, bool hold, bool ult);

    /// The highest level that is set wins; none means 0.
    static BattleInput DecodeCMD(BattleCommandByte command);
};

} // namespace Game
