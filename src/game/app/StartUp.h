#pragma once

#include "engine/scene/routines/Routine.h"
#include "game/core/Prelude.h"

#include <string>

namespace Game {

/// Nobody would see a headless start-up stand still, so this ends such a run with status 1.
void GiveUpIfHeadless();

/// A dialog of the start-up's step (as "update" or "consent") waits for the player: says so, and gives up as
/// above.
void NeedThePlayer(std::string_view step, const std::string& message);

/// Runs a part of the start-up that the game cannot do without. A failure first brings again the damaged
/// bundles that the update can fetch, so that the next start finds them whole; it then gives up as above, and
/// is passed on.
Routine Essential(Routine part);

/// Tells analytics, under that key, how many seconds after the application's start it is now.
void TrackTime(std::string_view key);

/// A row's text in the table "common_language", in the player's language. Empty, with a warning, without one.
std::string PanelText(std::int32_t id);

} // namespace Game
