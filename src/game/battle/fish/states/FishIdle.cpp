/*
 * Turns the fish's situation into its next state. Every step copies the body's values and the ULT
 * state to the blackboard, asks FishBehaviour::AI for a command, and switches to the state that
 * carries it out. A command without such a state keeps the fish idle, and the AI is asked again at
 * the next step.
 */
#include "game/battle/fish/states/FishIdle.h"

#include "game/battle/CBattleContext.h"
#include "game/battle/fish/FishBehaviour.h"
#include "game/core/CTuple.h"

namespace Game {
namespace {

/// Empty for a command that no state carries out.
std::string_view StateFor(std::string_view commandType) {
    if (commandType == FishCommandConst::DASH)
        return EnumFishState::Dash;
    if (commandType == FishCommandConst::JUMP)
        return EnumFishState::Jump;
    return commandType == FishCommandConst::WANDER ? EnumFishState::Wander : "";
}

} // namespace

void FishIdle::Enter(const TuplePtr&, std::string_view) {
    ForgetBreaks();
}

void FishIdle::Exit(std::string_view) {
    ForgetBreaks();
}

void FishIdle::FixedTick(float) {
    FillBlackboard();
    Run(FishBehaviour::AI(m_fish.AI, m_fish.blackboard));
}

void FishIdle::OnEvent(std::string_view eventName, const TuplePtr&) {
    if (eventName == BATTLE_FISH_MESSAGE::breakWander)
        m_fish.blackboard.breakWander = true;
    else if (eventName == BATTLE_FISH_MESSAGE::breakDash)
        m_fish.blackboard.breakDash = true;
}

// Runs on entry and on exit, so a break flag lasts no longer than the idle spell in which it
// arrived.
void FishIdle::ForgetBreaks() {
    m_fish.blackboard.breakDash = false;
    m_fish.blackboard.breakWander = false;
}

void FishIdle::FillBlackboard() {
    CBlackboard& board = m_fish.blackboard;
    // The previous force is read because a physics step sets the current one back to 0.
    const FishForce force = m_fish.GetLogic_FishPrevForce();
    board.FishPos = m_fish.GetLogic_Pos();
    board.FishForceDir = force.dir;
    board.FishForceValue = force.size;
    board.FishAllForce = m_fish.GetLogic_PrevAllForce();
    board.FishVelocity = m_fish.GetLogic_Velocity();
    board.MaxXByY = m_fish.GetLogic_MaxXByY();
    board.ULT_State = m_fish.owner.ULT_State;
}

void FishIdle::Run(const FishCommand& command) {
    const std::string_view next = StateFor(command.type);
    if (next.empty())
        return;
    // The state must change before the event is sent: Enter sets fallback values that the command
    // then replaces.
    ChangeTo(next);
    const TuplePtr params = CTuple<FishCommand>::Create(command);
    m_machine.NotifyEvent(BATTLE_FISH_MESSAGE::AI, params);
    // The tuple is closed right after delivery, so a receiver copies what it needs during the
    // event, as Dash and Jump do.
    params->Close();
}

} // namespace Game
