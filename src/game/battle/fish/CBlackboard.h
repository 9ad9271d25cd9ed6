#pragma once

#include "game/battle/BattleConstants.h"
#include "game/battle/fish/CSubBlackboard.h"
#include "game/core/fixed/FInt3.h"

namespace Game {

/// What the battle, a fish's states and its AI share about that fish. Lengths and forces are raw.
struct CBlackboard {
    // The area, from the fish's set-up.
    std::int32_t SceneMinXValue = 0;
    std::int32_t SceneMaxXValue = 0;
    std::int32_t SceneMaxYValue = 0;
    std::int32_t SceneVanishingYValue = 0;

    // The idle state writes these just before it asks the AI. The forces are those of the last physics step.
    FInt3 FishPos;
    FInt3 FishForceDir;
    FInt FishForceValue;
    FInt3 FishVelocity;
    FInt3 FishAllForce;
    std::int64_t MaxXByY = 0;
    BATTLE_ULT_STATE ULT_State = BATTLE_ULT_STATE::IDLE;

    // Events that have reached the idle state since it was entered.
    bool breakDash = false;
    bool breakWander = false;

    // The battle writes these.
    bool IsHold = false;
    std::int32_t Rodforce = 0;
    std::int32_t RodAngle = 0;
    /// The tension timer after the last step without reeling.
    std::int32_t CurrentFailedTime = 0;
    std::int32_t QteSuccessTime = 0;

    // The rest is the AI's. It knows three dashes: a plain one, an "add" that offers the player a quick-time
    // event, and a "crush" that does so while crossing to the other side with all its strength.

    /// 0 before the opening dash, 1 while the next ULT will make the fish jump, and 2 once it has.
    std::int32_t t_jumptimes = 0;

    /// Forces: a base, and that base plus the fish's distance in whole units.
    std::int32_t t_addZandForce = 0;
    std::int32_t t_zandForce = 0;
    std::int32_t t_addZandCrushForce = 20;
    std::int32_t t_zandCrushForce = 0;

    /// The lengths of the three dashes, and the time for which a quick-time event must be answered.
    std::int32_t t_commonTimeMS = 0;
    std::int32_t t_addTimeMS = 0;
    std::int32_t t_crushTimeMS = 0;
    std::int32_t t_doTimeMS = 0;

    /// Two urges that grow by t_step with each decision, and the thresholds drawn for this one.
    std::int32_t t_step = 10;
    std::int32_t t_chooseCrush = 0;
    std::int32_t t_chooseAdd = 0;
    std::int32_t t_crushRandom = 0;
    std::int32_t t_addRandom = 0;

    /// What this decision's quick-time event adds to the ULT gauge.
    std::int32_t t_addPower = 0;

    // Room for further values, by name.
    CSubBlackboard<FInt> m_dict_fint;
    CSubBlackboard<FInt2> m_dict_fint2;
    CSubBlackboard<FInt3> m_dict_fint3;
    CSubBlackboard<FFactor> m_dict_factor;
    CSubBlackboard<std::int32_t> m_dict_int;
    CSubBlackboard<std::int64_t> m_dict_long;
    CSubBlackboard<bool> m_dict_bool;
};

} // namespace Game
