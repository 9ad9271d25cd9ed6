/*
 * Builds a path from the transform's position at the call and lets a tween walk it. An ease that
 * overshoots just waits at an end, since PointAt clamps the share.
 */
#include "engine/tween/PathTween.h"

#include "engine/tween/LinearPath.h"

namespace Engine::Tweens {

Tween::Pointer Path(Transform& transform, std::vector<Vector3> points, float duration, Action onUpdate) {
    points.insert(points.begin(), transform.Position());
    auto path = std::make_shared<const LinearPath>(std::move(points));
    return Tween::Start(
        transform, duration,
        [target = Handle<Transform>(transform), path, onUpdate = std::move(onUpdate)](float t) {
            target->SetPosition(path->PointAt(t));
            if (onUpdate)
                onUpdate();
        });
}

} // namespace Engine::Tweens
