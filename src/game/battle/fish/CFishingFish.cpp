/*
 * Joins the state machine, which decides what the fish does, to the body, which moves it. A battle
 * step calls TickLogic, sets the rod's force and then calls TickPhysic. The setters turn the
 * context's parameters into raw whole numbers for the body.
 */
#include "game/battle/fish/CFishingFish.h"

#include "game/battle/fish/states/FishDash.h"
#include "game/battle/fish/states/FishDizzy.h"
#include "game/battle/fish/states/FishIdle.h"
#include "game/battle/fish/states/FishJump.h"
#include "game/battle/fish/states/FishPassiveStates.h"

namespace Game {

CFishingFish::CFishingFish(CBattleContext& context) : owner(context) {
    m_body.InitMode(true, BATTLE_CONST::BATTLE_FIXEDTICK_MSec);
    fsm.AddState<FishIdle>();
    fsm.AddState<FishDizzy>();
    fsm.AddState<FishDead>();
    fsm.AddState<FishArmor>();
    fsm.AddState<FishDash>();
    fsm.AddState<FishJump>();
    fsm.AddState<FishWander>();
    // Idle is entered here, before CBattleContext has given the fish its mass, position and area.
    fsm.ChangeState(EnumFishState::Idle);
}

void CFishingFish::TickLogic(std::int32_t deltaTime) {
    fsm.FixedTick(static_cast<float>(deltaTime));
}

void CFishingFish::TickPhysic(std::int32_t deltaTime) {
    // A jumping fish's body is not stepped, so the rod's force does not move it through the
    // physics.
    if (fsm.currStateName() != EnumFishState::Jump)
        m_body.TickPhysic(static_cast<float>(deltaTime));
}

void CFishingFish::SetMass(float value) {
    // The floor of a value below 1 would be 0 or less, so 1 is the least mass that the body gets.
    m_body.Logic_SetMass(std::max(FloorToInt(value), 1));
}

void CFishingFish::SetDrag(float value) {
    m_body.Logic_SetDrag(std::max(FloorToInt(value), 1));
}

void CFishingFish::SetMinMaxXPos(float min, float max, float v, float near, float far) {
    // Whole units become raw ones, rounded down: -40 gives -40000, and a product of -1.5 gives -2.
    // The blackboard and the body must get the same limits.
    const auto raw = [](float units) { return FloorToInt(units * FInt3::FloatPrecision); };
    blackboard.SceneMinXValue = raw(min);
    blackboard.SceneMaxXValue = raw(max);
    blackboard.SceneMaxYValue = raw(far);
    blackboard.SceneVanishingYValue = raw(v);
    m_body.Logic_SetMinMaxXPos(raw(min), raw(max), raw(v), raw(near), raw(far));
}

FishForce CFishingFish::GetLogic_FishForce() const {
    return {m_body.Logic_GetFishForceDir(), m_body.Logic_GetFishForceValue()};
}

FishForce CFishingFish::GetLogic_FishPrevForce() const {
    return {m_body.Logic_GetPrevFishForceDir(), m_body.Logic_GetPrevFishForceValue()};
}

} // namespace Game
