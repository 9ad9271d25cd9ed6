#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// A demo scene's marker for the objects that cast shadows; it has no calls of its own.
class DemoShadowEnable final : public Behaviour {};

} // namespace Game::Tools
