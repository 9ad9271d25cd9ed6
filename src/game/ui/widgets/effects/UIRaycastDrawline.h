#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// A marker that the drawing scripts look for; it has no behaviour.
class UIRaycastDrawline : public Behaviour {};

} // namespace Game
