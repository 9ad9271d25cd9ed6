#pragma once

#include "game/battle/fish/FishCommand.h"
#include "game/battle/fish/states/FishBaseState.h"

namespace Game {

/// Asks the AI for a command at every step, and hands it to the state that carries it out.
class FishIdle final : public FishBaseState {
public:
    using FishBaseState::FishBaseState;

    std::string_view Name() const override { return EnumFishState::Idle; }
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void Exit(std::string_view nextStateName) override;
    void FixedTick(float deltaTime) override;
    void OnEvent(std::string_view eventName, const TuplePtr& params) override;

private:
    void ForgetBreaks();
    void FillBlackboard();
    void Run(const FishCommand& command);
};

} // namespace Game
