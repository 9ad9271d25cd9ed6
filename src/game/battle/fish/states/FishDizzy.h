#pragma once

#include "game/battle/fish/states/FishBaseState.h"

namespace Game {

/// Drifts until its time is used up. That time is not renewed, so a later spell lasts a single step.
class FishDizzy final : public FishBaseState {
public:
    using FishBaseState::FishBaseState;

    std::string_view Name() const override { return EnumFishState::Dizzy; }
    void FixedTick(float deltaTime) override { CountDown(TimeMS, deltaTime); }

private:
    std::int32_t TimeMS = 4000;
};

} // namespace Game
