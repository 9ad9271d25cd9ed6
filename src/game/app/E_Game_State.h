#pragma once

/// The names of the game's states. Only INITIALIZE and GAME are states of CGame; the scripts have the rest.
namespace Game::E_Game_State {

inline constexpr char INITIALIZE[] = "INITIALIZE";
inline constexpr char LOGIN[] = "LOGIN";
inline constexpr char LOGIN_LOADING[] = "LOGIN_LOADING";
inline constexpr char GAME[] = "GAME";
inline constexpr char GAME_LOADING[] = "GAME_LOADING";

} // namespace Game::E_Game_State
