#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game::Tools {

/// A marker that a developer puts on a skeleton's object; it has no calls of its own.
class DrawBones final : public Behaviour {};

} // namespace Game::Tools
