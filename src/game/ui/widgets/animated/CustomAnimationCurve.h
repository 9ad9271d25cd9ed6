#pragma once

#include "base/Delegate.h"
#include "engine/math/Curve.h"
#include "engine/scene/Behaviour.h"
#include "engine/tween/Tweens.h"
#include "game/core/Prelude.h"

namespace Game {

/// Rotates its object with a tween eased by the curve set in the scene.
class CustomAnimationCurve : public Behaviour {
public:
    static void Describe(TypeBuilder<CustomAnimationCurve>& type);

    /// To the Euler angles `angle`, calling `callback` when done.
    void Rotate(Vector3 angle, float duration, Tweens::RotateMode mode, Action callback = {});
    const Curve& GetAnimationCurve() const { return animationCurve; }

    Curve animationCurve = Curve::Linear(0, 0, 1, 1);
};

} // namespace Game
