#pragma once

#include "game/battle/fish/states/FishBaseState.h"

namespace Game {

/// Keeps up the last swimming force while the body stands still.
class FishJump final : public FishBaseState {
public:
    using FishBaseState::FishBaseState;

    std::string_view Name() const override { return EnumFishState::Jump; }
    void Enter(const TuplePtr& enterParams, std::string_view preStateName) override;
    void FixedTick(float deltaTime) override;
    void OnEvent(std::string_view eventName, const TuplePtr& params) override;

private:
    static constexpr std::int32_t kUncommandedTimeMS = 2000;

    std::int32_t TimeMS = kUncommandedTimeMS;
    FishForce m_force;
};

} // namespace Game
