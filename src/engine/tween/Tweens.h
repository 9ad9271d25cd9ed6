#pragma once

#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace Engine::UI {
class CanvasGroup;
class Graphic;
class RectTransform;
} // namespace Engine::UI

/// The common tweens. Each goes from the present value to the end value, and dies with the transform or
/// target.
namespace Engine::Tweens {

Tween::Pointer Number(const Handle<Object>& target, double from, double end, float duration,
                      Delegate<void(double)> set);

Tween::Pointer Move(Transform& transform, Vector3 end, float duration);
Tween::Pointer LocalMove(Transform& transform, Vector3 end, float duration);
Tween::Pointer Scale(Transform& transform, Vector3 end, float duration);
Tween::Pointer ScaleX(Transform& transform, float end, float duration);

/// The anchored position of a rectangle, from where it is when the tween first steps, so that it can follow
/// other steps of a sequence.
Tween::Pointer AnchoredMove(UI::RectTransform& rect, Vector2 end, float duration);

/// To Euler angles, along the shorter arc.
Tween::Pointer Rotate(Transform& transform, Vector3 end, float duration);

/// Fast is the shorter arc. FastBeyond360 turns each Euler angle from its present value to the end value,
/// whole turns included. WorldAxisAdd and LocalAxisAdd turn by the angles, about the world's axes or the
/// object's own.
enum class RotateMode { Fast, FastBeyond360, WorldAxisAdd, LocalAxisAdd };
Tween::Pointer Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode);
Tween::Pointer LocalRotate(Transform& transform, Vector3 end, float duration);

/// The alpha.
Tween::Pointer Fade(UI::CanvasGroup& group, float end, float duration);
Tween::Pointer Fade(UI::Graphic& graphic, float end, float duration);

} // namespace Engine::Tweens
