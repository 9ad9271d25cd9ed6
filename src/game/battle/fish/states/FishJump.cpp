/*
 * Repeats the force of the last physics step until the jump's time runs out.
 */
#include "game/battle/fish/states/FishJump.h"

#include "game/battle/fish/FishCommand.h"
#include "game/core/CTuple.h"

namespace Game {

void FishJump::Enter(const TuplePtr&, std::string_view) {
    TimeMS = kUncommandedTimeMS;
    m_force = m_fish.GetLogic_FishPrevForce();
}

void FishJump::FixedTick(float deltaTime) {
    m_fish.SetLogic_FishForce(m_force.dir, m_force.size);
    CountDown(TimeMS, deltaTime);
}

void FishJump::OnEvent(std::string_view eventName, const TuplePtr& params) {
    // Only the time is taken from the command; direction and force stay those captured in Enter.
    if (eventName == BATTLE_FISH_MESSAGE::AI)
        TimeMS = CTuple<FishCommand>::From(params).t1().timeMS;
}

} // namespace Game
