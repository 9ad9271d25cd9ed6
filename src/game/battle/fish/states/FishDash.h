#pragma once

#include "game/battle/fish/FishCommand.h"
#include "game/battle/fish/states/FishBaseState.h"

namespace Game {

/// Swims with a set force until its time runs out or the player's ULT breaks it off.
class FishDash final : public FishBaseState {
public:
    using FishBaseState::FishBaseState;

    std::string_view Name() const override { return EnumFishState::Dash; }
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void FixedTick(float deltaTime) override;
    void OnEvent(std::string_view eventName, const TuplePtr& params) override;

private:
    void Follow(const FishCommand& command);

    std::int32_t TimeMS = 0;
    FInt3 ForceDir;
    std::int32_t ForceValue = 0;
};

} // namespace Game
