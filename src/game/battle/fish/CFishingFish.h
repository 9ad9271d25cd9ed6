#pragma once

#include "game/battle/fish/CBlackboard.h"
#include "game/battle/fish/FishNames.h"
#include "game/battle/physics/CFishEntity.h"
#include "game/core/states/StateMachine.h"

namespace Game {

class CBattleContext;

struct FishForce {
    FInt3 dir;
    FInt size;
};

/// The fish of a battle: a fixed-point body, the states that drive it, and the blackboard of its AI.
class CFishingFish {
public:
    /// An idle fish with the body's defaults. The context owns it.
    explicit CFishingFish(CBattleContext& context);

    /// The current state's step, which sets the swimming force. Times are milliseconds.
    void TickLogic(std::int32_t deltaTime);
    /// The body's step, which a jumping fish skips.
    void TickPhysic(std::int32_t deltaTime);

    /// Raw values, rounded down and at least 1.
    void SetMass(float value);
    void SetDrag(float value);
    /// Whole units: the two edges, then the vanishing, the nearest and the far distance.
    void SetMinMaxXPos(float min, float max, float v, float near, float far);

    void SetLogic_InitPos(FInt3 pos) { m_body.Logic_ResetValue(pos); }
    void SetLogic_SetRodForce(FInt3 dir, FInt size) { m_body.Logic_SetRodForce(dir, size); }
    void SetLogic_FishForce(FInt3 dir, FInt size) { m_body.Logic_SetFishForce(dir, size); }

    FInt3 GetLogic_Pos() const { return m_body.Logic_GetPos(); }
    FInt3 GetLogic_Velocity() const { return m_body.Logic_GetVelocity(); }
    FInt3 GetLogic_PrevAllForce() const { return m_body.Logic_GetPrevAllForce(); }
    std::int64_t GetLogic_MaxXByY() const { return m_body.Logic_GetMaxXByY(); }
    RodPull GetLogic_GetRodForceByAngle(std::int32_t angle) const {
        return m_body.Logic_GetRodForceByAngle(angle);
    }

    /// The force set for the coming physics step, and the one that the last step used.
    FishForce GetLogic_FishForce() const;
    FInt GetLogic_FishForceValue() const { return m_body.Logic_GetFishForceValue(); }
    FishForce GetLogic_FishPrevForce() const;

    CBattleContext& owner;
    /// See FishBehaviour::AI.
    std::int32_t AI = 0;
    CBlackboard blackboard;
    StateMachine fsm{this};

    // Hit points are carried for the battle's owner; no step reads them.
    std::int32_t HP = 0;
    std::int32_t CurrentHP = 0;
    std::vector<std::int32_t> DizzyHP;
    std::int32_t DizzyHPIndex = 0;

private:
    CFishEntity m_body;
};

} // namespace Game
