#pragma once

#include "game/core/fixed/FInt3.h"

namespace Game {

struct CBattleSummary {
    /// Set when the battle is left.
    FInt3 LastFishPos;
    /// Quick-time events completed.
    std::int32_t QTEDone = 0;
    /// ULT releases.
    std::int32_t use_ULT_Ts = 0;
};

} // namespace Game
