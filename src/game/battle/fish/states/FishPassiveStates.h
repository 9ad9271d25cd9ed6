#pragma once

#include "game/battle/fish/states/FishBaseState.h"

namespace Game {

/// A state in which the fish sets no force, and which it never leaves by itself.
template <const std::string_view& name>
class FishPassiveState final : public FishBaseState {
public:
    using FishBaseState::FishBaseState;

    std::string_view Name() const override { return name; }
};

using FishWander = FishPassiveState<EnumFishState::Wander>;
using FishDead = FishPassiveState<EnumFishState::Dead>;
using FishArmor = FishPassiveState<EnumFishState::Armor>;

} // namespace Game
