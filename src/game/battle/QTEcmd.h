#pragma once

#include "game/battle/BattleConstants.h"

namespace Game {

/// A quick-time event that a dashing fish asks of the player.
struct QTEcmd {
    BATTLE_QTE_TYPE type = BATTLE_QTE_TYPE::NONE;
    /// The time that the player has.
    std::int32_t maxTimeMS = 0;
    /// How much of it the rod must point to the side asked for.
    std::int32_t needTimeMS = 0;
    /// What success adds to the ULT gauge.
    std::int32_t utlAddValue = 0;

    bool operator==(const QTEcmd&) const = default;
};

} // namespace Game
