/*
 * Builds the common tweens as closures over a handle, a start and an end, and passes them to
 * Tween::Start. Vectors and rotations mostly go through Animate, single numbers through Number.
 * The closures use their handles unchecked, because a tween applies its function only while its
 * target is alive. Except in AnchoredMove, the start is read when the tween is made, so in a
 * sequence it does not see what earlier steps change.
 */
#include "engine/tween/Tweens.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/canvas/RectTransform.h"

namespace Engine::Tweens {
namespace {

Vector3 Between(Vector3 from, Vector3 end, float t) {
    // Returns the end itself at 1, where interpolation could miss it by a rounding error. Shares
    // outside 0 to 1 extrapolate, which Back needs.
    return t == 1 ? end : Math::LerpUnclamped(from, end, t);
}

Quaternion Between(Quaternion from, Quaternion end, float t) {
    return Quaternion::SlerpUnclamped(from, end, t);
}

template <class T>
Tween::Pointer Animate(Handle<Transform> transform, void (Transform::*set)(T), T from, T end,
                       float duration) {
    return Tween::Start(transform, duration, [=](float t) { ((*transform).*set)(Between(from, end, t)); });
}

} // namespace

Tween::Pointer Number(const Handle<Object>& target, double from, double end, float duration,
                      Delegate<void(double)> set) {
    // std::lerp gives exactly `end` at 1, so no special case is needed.
    return Tween::Start(target, duration, [=](float t) { set(std::lerp(from, end, double{t})); });
}

Tween::Pointer Move(Transform& transform, Vector3 end, float duration) {
    return Animate(transform, &Transform::SetPosition, transform.Position(), end, duration);
}

Tween::Pointer LocalMove(Transform& transform, Vector3 end, float duration) {
    return Animate(transform, &Transform::SetLocalPosition, transform.LocalPosition(), end, duration);
}

Tween::Pointer Scale(Transform& transform, Vector3 end, float duration) {
    return Animate(transform, &Transform::SetLocalScale, transform.LocalScale(), end, duration);
}

Tween::Pointer ScaleX(Transform& transform, float end, float duration) {
    return Number(transform, transform.LocalScale().x, end, duration,
                  [target = Handle<Transform>(transform)](double x) {
                      // Reads the scale again at each step, so that changes made to y and z
                      // meanwhile are kept.
                      const Vector3 scale = target->LocalScale();
                      target->SetLocalScale({static_cast<float>(x), scale.y, scale.z});
                  });
}

Tween::Pointer AnchoredMove(UI::RectTransform& rect, Vector2 end, float duration) {
    // Filled at the first step, so in a sequence the move begins from wherever the rect is when
    // its turn comes. It is shared because the closure's own copies are constant.
    auto from = std::make_shared<std::optional<Vector2>>();
    return Tween::Start(rect, duration, [=, target = Handle<UI::RectTransform>(rect)](float t) {
        if (!*from)
            *from = target->AnchoredPosition();
        target->SetAnchoredPosition(t == 1 ? end : Math::LerpUnclamped(**from, end, t));
    });
}

Tween::Pointer Rotate(Transform& transform, Vector3 end, float duration) {
    return Animate(transform, &Transform::SetRotation, transform.Rotation(), Quaternion::Euler(end),
                   duration);
}

Tween::Pointer Rotate(Transform& transform, Vector3 angles, float duration, RotateMode mode) {
    const Handle<Transform> target(transform);
    const Quaternion from = transform.Rotation();
    switch (mode) {
    case RotateMode::Fast:
        return Rotate(transform, angles, duration);
    case RotateMode::FastBeyond360: {
        const Vector3 start = transform.EulerAngles();
        // Interpolates the angles rather than the rotations, which keeps whole turns: from 0 to
        // 720, the halfway share is 360, while as a rotation 720 equals no turn at all.
        return Tween::Start(target, duration, [=](float t) {
            target->SetRotation(Quaternion::Euler(start + (angles - start) * t));
        });
    }
    case RotateMode::WorldAxisAdd:
        // The added turn stands on the left, so it is about the world's axes; the local mode puts
        // it on the right. Both start from the stored rotation each time, so errors do not build
        // up.
        return Tween::Start(target, duration,
                            [=](float t) { target->SetRotation(Quaternion::Euler(angles * t) * from); });
    case RotateMode::LocalAxisAdd:
        return Tween::Start(target, duration,
                            [=](float t) { target->SetRotation(from * Quaternion::Euler(angles * t)); });
    }
    // Reached only by a value outside the enumeration.
    throw ArgumentError("no such rotate mode");
}

Tween::Pointer LocalRotate(Transform& transform, Vector3 end, float duration) {
    return Animate(transform, &Transform::SetLocalRotation, transform.LocalRotation(), Quaternion::Euler(end),
                   duration);
}

Tween::Pointer Fade(UI::CanvasGroup& group, float end, float duration) {
    return Number(group, group.alpha, end, duration, [target = Handle<UI::CanvasGroup>(group)](double alpha) {
        target->alpha = static_cast<float>(alpha);
    });
}

Tween::Pointer Fade(UI::Graphic& graphic, float end, float duration) {
    return Number(graphic, graphic.GetColor().a, end, duration,
                  [target = Handle<UI::Graphic>(graphic)](double alpha) {
                      // Takes the current colour each time and replaces only its alpha, so a
                      // colour change during the fade survives.
                      target->SetColor(target->GetColor().WithAlpha(static_cast<float>(alpha)));
                  });
}

} // namespace Engine::Tweens
