#pragma once

#include "game/battle/fish/CFishingFish.h"

namespace Game {

/// The base of a CFishingFish's states, which override only what they react to. Their ticks count
/// milliseconds.
class FishBaseState : public State {
public:
    FishBaseState(StateMachine& machine, const TuplePtr& instParams)
        : State(machine, instParams), m_fish(machine.owner<CFishingFish>()) {}

    void Dispose() override {}
    void Enter(const TuplePtr&, std::string_view) override {}
    void Exit(std::string_view) override {}
    void Update(float) override {}
    void FixedTick(float) override {}
    void LateUpdate(float) override {}
    void OnEvent(std::string_view, const TuplePtr&) override {}

protected:
    void ChangeTo(std::string_view stateName) { m_machine.ChangeState(stateName, nullptr, true); }

    /// Takes the step off a timer, and turns idle once that is below 0.
    void CountDown(std::int32_t& timeMS, float deltaTime) {
        timeMS = WrapSub(timeMS, Truncate(deltaTime));
        if (timeMS < 0)
            ChangeTo(EnumFishState::Idle);
    }

    CFishingFish& m_fish;
};

} // namespace Game
