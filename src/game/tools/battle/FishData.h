#pragma once

#include "game/core/Prelude.h"
#include "game/core/fixed/FInt.h"
#include "game/core/fixed/FInt3.h"

namespace Tether {
class LuaTable;
}

namespace Game {
class CFishingFish;
}

namespace Game::Tools::BattleDebugger {

/// The fish's state at one battle tick: its AI and the force that it exerts, in fixed point.
struct FishData {
    std::int32_t AI = 0;
    FInt3 FishForceDir;
    FInt FishForceSize;

    /// From the native battle's fish.
    static FishData Create(const CFishingFish& fish);

    /// From a script fish table, whose "FishEntity" holds the fish entity and "AI" a 32-bit integer. Throws
    /// CastError when either holds something else.
    static FishData Create(const Tether::LuaTable& fish);
};

} // namespace Game::Tools::BattleDebugger
