#pragma once

#include <string_view>

namespace Game {

namespace EnumFishState {
inline constexpr std::string_view Armor = "Armor";
inline constexpr std::string_view Idle = "Idle";
inline constexpr std::string_view Dash = "Dash";
inline constexpr std::string_view Dead = "Dead";
inline constexpr std::string_view Dizzy = "Dizzy";
inline constexpr std::string_view Jump = "Jump";
inline constexpr std::string_view Wander = "Wander";
} // namespace EnumFishState

/// The events of a fish's state machine.
namespace BATTLE_FISH_MESSAGE {
inline constexpr std::string_view breakWander = "breakWander";
inline constexpr std::string_view breakDash = "breakDash";
/// Hands a CTuple<FishCommand> to the state that was just entered for it.
inline constexpr std::string_view AI = "AI";
} // namespace BATTLE_FISH_MESSAGE

} // namespace Game
