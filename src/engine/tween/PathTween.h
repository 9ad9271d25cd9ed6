#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine::Tweens {

/// Moves the transform in the world from where it is through the points, along straight segments at a
/// constant speed, and calls `onUpdate` after each step's move. The ease (or curve) shapes the speed over
/// time; the last step lands on the last point. Dies with the transform.
Tween::Pointer Path(Transform& transform, std::vector<Vector3> points, float duration, Action onUpdate = {});

} // namespace Engine::Tweens
