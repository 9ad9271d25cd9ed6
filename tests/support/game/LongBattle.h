#pragma once

#include "game/battle/CBattle.h"

namespace Testing {

/// Enters a battle tuned to last long enough for quick-time events and the ULT, which the defaults never
/// reach. Its tension factors are inexact in binary, so that a product in the wrong precision shows.
inline Game::CBattleContext& EnterLongBattle(Game::CBattle& battle, std::uint32_t seed) {
    const auto context = std::make_shared<Game::CBattleContext>();
    context->RandomSeed = seed;
    context->Fish_MASS = 1;
    context->Fish_DRAG = 10;
    context->rodElasticForce = 0;
    context->ULT_Max = 100;
    context->ULT_DecreasePerSec = 1;
    context->ULT_ForceAdditional = 0;
    context->tensionModifier_Reel = 1.3f;
    context->tensionModifier_NoReel = 0.7f;
    context->tensionModifier_QTE = 2.3f;
    context->InitFishCurrentParam();

    battle.iHoldReelForce = 1;
    battle.iNotHoldReelForce = -1;
    battle.Enter(context);
    return *context;
}

} // namespace Testing
