/*
 * Folds one step's outcome into the running digest, a whole 64-bit unit at a time.
 */
#include "game/battle/BattleDigest.h"

#include "game/battle/CBattle.h"

namespace Game {

void BattleDigest::Add(const CBattle& battle, BattleResult result) {
    const CBattleContext& context = battle.GetContext();
    const CFishingFish& fish = *context.currentFishObj;
    const FInt3 position = fish.GetLogic_Pos();
    const FInt3 velocity = fish.GetLogic_Velocity();
    // The order of the units is part of the digest. Each keeps its sign when widened, and -1 takes
    // the place of the event's time when none is running.
    for (const std::int64_t unit : std::initializer_list<std::int64_t>{
             static_cast<int>(result), position.x, position.y, position.z, velocity.x, velocity.y, velocity.z,
             battle.Self_FailedTimeMS, context.ULT_Current, static_cast<int>(context.ULT_State),
             fish.blackboard.Rodforce, battle.GetQTE() ? battle.GetQTE()->QTE_NeedTimeMS : -1})
        value = (value ^ static_cast<std::uint64_t>(unit)) * 1099511628211u;
}

} // namespace Game
