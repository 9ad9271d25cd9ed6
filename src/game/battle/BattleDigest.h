#pragma once

#include "game/battle/BattleConstants.h"

#include <cstdint>

namespace Game {

class CBattle;

/// An FNV-1a digest of the raw units that a battle's steps leave: the fish's position and velocity, the
/// result, the timer, the ULT and the rod's force, and the quick-time event's time. Machines that play alike
/// give equal digests.
struct BattleDigest {
    /// After a step, with the result that it gave.
    void Add(const CBattle& battle, BattleResult result);

    std::uint64_t value = 14695981039346656037u;
};

} // namespace Game
