/*
 * Starts a rotation tween on the object's transform, with the serialised curve as its easing and
 * the caller's callback attached to its completion.
 */
#include "game/ui/widgets/animated/CustomAnimationCurve.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {
const RegisterType<CustomAnimationCurve, Behaviour> registered("CustomAnimationCurve");
}

void CustomAnimationCurve::Describe(TypeBuilder<CustomAnimationCurve>& type) {
    type.Field<&CustomAnimationCurve::animationCurve>("animationCurve");
}

void CustomAnimationCurve::Rotate(Vector3 angle, float duration, Tweens::RotateMode mode, Action callback) {
    const Tween::Pointer tween =
        Tweens::Rotate(GetTransform(), angle, duration, mode)->SetCurve(animationCurve);
    // An empty callback, which is the default argument, leaves the tween without a completion
    // handler.
    if (callback)
        tween->OnComplete(std::move(callback));
}

} // namespace Game
