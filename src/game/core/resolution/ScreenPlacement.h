#pragma once

#include "engine/math/Vector.h"
#include "engine/scene/Handle.h"
#include "game/core/Prelude.h"

namespace Engine {
class Camera;
}

namespace Game {

/// A point of the world on the screen, in the user interface's units (the game's resolution scale times
/// pixels), with z 0. False without a camera, or if x is not finite; throws StateError while there is no
/// game.
bool WorldPosToScreenPos(const Handle<Camera>& camera, Vector3 worldPos, Vector3& screenPos);

} // namespace Game
