#pragma once

/// The notifications of the game object's own NotiCenter, each with the values that it carries.
namespace Game::GP_Notis {

/// The state's name and the parameters that it was entered with (std::string, TuplePtr).
inline constexpr char GAME_ENTER_STATE[] = "GAME_ENTER_STATE";

/// The state's name (std::string).
inline constexpr char GAME_EXIT_STATE[] = "GAME_EXIT_STATE";

/// Native code does not dispatch this one.
inline constexpr char SHOW_BATTLE_FINISH_PANEL[] = "SHOW_BATTLE_FINISH_PANEL";

} // namespace Game::GP_Notis
