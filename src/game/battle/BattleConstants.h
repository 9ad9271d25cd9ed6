#pragma once

#include <cstdint>

namespace Game {

namespace BATTLE_CONST {
/// The length of a step. One command byte is one step.
constexpr std::int32_t BATTLE_FIXEDTICK_MSec = 40;
} // namespace BATTLE_CONST

/// The gauge of the special action: it fills while IDLE, waits for the player when READY, and then drains.
enum class BATTLE_ULT_STATE : std::int32_t { IDLE = 1, READY = 2, RELEASE = 3 };

/// The side to which a quick-time event asks the player to pull: LEFT is a negative rod angle.
enum class BATTLE_QTE_TYPE : std::int32_t { NONE, LEFT, RIGHT };

/// What a step ends with. When several apply, the lowest number other than NONE wins.
enum class BattleResult : std::int32_t { NONE, FAIL_EXCESSIVE_TENSION, FAIL_SWAM_AWAY, SUCCESS, FAIL_OTHER };

/// Notification names set aside for tools that record battles.
namespace DebugNotis {
inline constexpr char BEGIN_RECORD_BATTLE[] = "BEGIN_RECORD_BATTLE";
inline constexpr char END_RECORD_BATTLE[] = "END_RECORD_BATTLE";
inline constexpr char TAKE_BATTLE_DATA_SAMPLE[] = "TAKE_BATTLE_DATA_SAMPLE";
} // namespace DebugNotis

} // namespace Game
