#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A behaviour without calls of its own, which content may put on an object to carry routines.
class LuaCoroutineMono final : public Behaviour {};

} // namespace Game
