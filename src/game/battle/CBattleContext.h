#pragma once

#include "game/battle/QTEcmd.h"
#include "game/battle/fish/CFishingFish.h"

#include <optional>

namespace Game {

class DataPoolVariable;

/// One battle's parameters, its ULT gauge and its fish. Distances are whole units unless they are an FInt3.
class CBattleContext {
public:
    CBattleContext() = default;
    CBattleContext(const CBattleContext&) = delete;
    CBattleContext& operator=(const CBattleContext&) = delete;

    /// Reads a row of "fisheries" and a row of "fish", then makes the fish. Throws FormatError, naming the
    /// member, when one is missing or no number.
    void Init(const DataPoolVariable& fisheryVar, const DataPoolVariable& fishVar);

    /// Empties the gauge and makes a new fish from the fields as they are now.
    void InitFishCurrentParam();

    FInt3 fishInitPos{0, -1000, 30000};
    std::int64_t fishMinXValue = -40;
    /// The area's half-width at the escape distance.
    std::int64_t fishMaxXValue = 40;
    /// The fish is landed here, and comes no nearer.
    std::int64_t fishDeadDistance = 4;
    std::int64_t fishEscapeDistance = 100;
    std::int64_t fishVanishingValue = -10;

    /// Carried for the battle's owner; no step reads them.
    std::int64_t damagePerSec = 100;
    std::int64_t damagePerSecDelta = 10;

    /// A factor on the rod's pull.
    std::int64_t rodElasticForce = 1;

    /// During a release the rod's force is multiplied by the first, rounded down, and raised by the second.
    float ULT_ReelIncreaseCoefficient = 1.5f;
    std::int64_t ULT_ForceAdditional = 10;
    /// Despite its name, the drain of each millisecond.
    std::int64_t ULT_DecreasePerSec = 10;
    std::int32_t ULT_Max = 100000;
    std::int32_t ULT_Current = 0;
    BATTLE_ULT_STATE ULT_State = BATTLE_ULT_STATE::IDLE;

    /// What each millisecond gives back to the tension timer while answering a quick-time event and while not
    /// reeling, and the two factors of what it takes while reeling.
    float tensionModifier_QTE = 2.5f;
    float tensionModifier_NoReel = 2.0f;
    float tensionModifier_Reel = 1.0f;
    float tensionModifierUpRate = 1.0f;

    std::uint32_t RandomSeed = 1;
    /// The battle plays itself and ignores the commands.
    bool IsAutoFish = false;

    /// Both raw.
    std::int64_t Fish_MASS = 600;
    std::int64_t Fish_DRAG = 7000;
    std::int32_t Fish_AI = 116;
    std::int32_t Fish_HP = 100;

    std::unique_ptr<CFishingFish> currentFishObj;
    /// The dash state leaves a request here, and the battle starts it in the same step.
    std::optional<QTEcmd> QTE_CMD;
    /// Set by the owner to break the battle off.
    bool ownerIsBreak = false;

private:
    void ReadFishery(const DataPoolVariable& row);
    void ReadFish(const DataPoolVariable& row);
};

} // namespace Game
