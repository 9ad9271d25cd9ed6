#pragma once

#include <cstdint>

namespace Game {

/// What the player does during one step.
struct BattleInput {
    /// How far the rod is turned, from 0 for straight to 4.
    std::int32_t rodLevel = 0;
    /// +1 for the right, -1 for the left.
    std::int32_t sign = -1;
    /// The reel is held.
    bool hold = false;
    /// The special action is pressed.
    bool ult = false;

    bool operator==(const BattleInput&) const = default;
};

/// A BattleInput in eight flags. From the most significant bit: rod levels 0 to 4, right, hold, ULT.
using BattleCommandByte = std::uint8_t;

} // namespace Game
