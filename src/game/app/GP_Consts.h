#pragma once

#include "game/core/fixed/FInt.h"

#include <optional>
#include <string>

namespace Game::GP_Consts {

/// The logic rate, and its step in seconds, in milliseconds and in microseconds.
inline constexpr std::int32_t LOGIC_FPS = 20;
inline constexpr float LOGIC_INTERVAL = 0.05f;
inline constexpr FInt FIXED_LOGIC_INTERVAL = 50;
inline constexpr std::int32_t FIXED_LOGIC_INTERVAL_32 = 50;
inline constexpr std::int64_t FIXED_LOGIC_INTERVAL_64 = 50'000;

inline constexpr char ENTRY_SCENE_NAME[] = "Entry";

/// The battle scene of a row of the table "global_scene", which is read once; of rows with one id, the first.
/// Throws NullError while there is no such table. Main thread only.
std::optional<std::string> Get_SCENE_NAME(std::int32_t templateID);

} // namespace Game::GP_Consts
