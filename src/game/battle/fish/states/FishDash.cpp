/*
 * Carries out a dash by setting the same swimming force at every step while its time counts down.
 * Enter fills in drawn values, which the AI event then overwrites. Both the timeout and breakDash
 * lead back to Idle.
 */
#include "game/battle/fish/states/FishDash.h"

#include "game/battle/CBattleContext.h"
#include "game/core/CTuple.h"

namespace Game {
namespace {

constexpr std::int32_t kUncommandedForce = 20;
constexpr std::int32_t kForceLostToTheReel = 5;

} // namespace

// The AI's command replaces these values at once, but recorded battles rely on the two draws being made.
void FishDash::Enter(const TuplePtr&, std::string_view) {
    const std::int32_t angle = CBattleHelper::CRandomRange(-60, 60);
    TimeMS = CBattleHelper::CRandomRange(3000, 5000);
    ForceDir = CBattleHelper::GetDashForceDir(angle);
    ForceValue = kUncommandedForce;
}

void FishDash::FixedTick(float deltaTime) {
    // The body uses a force up in one physics step, so it is set again here. A held line takes 5
    // off: 18 becomes 13.
    m_fish.SetLogic_FishForce(ForceDir,
                              FInt(ForceValue) - (m_fish.blackboard.IsHold ? kForceLostToTheReel : 0));
    CountDown(TimeMS, deltaTime);
}

void FishDash::OnEvent(std::string_view eventName, const TuplePtr& params) {
    if (eventName == BATTLE_FISH_MESSAGE::AI) {
        Follow(CTuple<FishCommand>::From(params).t1());
    } else if (eventName == BATTLE_FISH_MESSAGE::breakDash) {
        // Idle must be entered first, since its Enter clears the break flag that the forwarded
        // event then sets.
        ChangeTo(EnumFishState::Idle);
        m_machine.NotifyEvent(eventName);
    }
}

void FishDash::Follow(const FishCommand& command) {
    ForceDir = CBattleHelper::GetDashForceDir(command.dir);
    ForceValue = command.force;
    TimeMS = command.timeMS;
    // A command without a QTE leaves the context's current one in place.
    if (command.qte)
        m_fish.owner.QTE_CMD = command.qte;
}

} // namespace Game
