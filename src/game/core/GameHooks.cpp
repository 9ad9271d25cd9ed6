/*
 * Holds the single set of hooks and supplies a speed of 1 when none is registered.
 */
#include "game/core/GameHooks.h"

#include "base/NeverDestroyed.h"
#include "game/core/Prelude.h"

namespace Game {

GameHooks& GameHooks::Get() {
    return NeverDestroyed<GameHooks>();
}

float GameHooks::TimeScaleWithPaused() {
    const auto& scale = Get().timeScaleWithPaused;
    return scale ? scale() : 1;
}

} // namespace Game
