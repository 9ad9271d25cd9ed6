/*
 * Projects a world point through a camera and multiplies its pixels by the resolution scale that
 * the game supplies through a hook.
 */
#include "game/core/resolution/ScreenPlacement.h"

#include "engine/graphics/components/Camera.h"
#include "game/core/GameHooks.h"

#include <cmath>

namespace Game {

bool WorldPosToScreenPos(const Handle<Camera>& camera, Vector3 worldPos, Vector3& screenPos) {
    // Cleared first, so a missing camera or scale leaves zeros in the caller's vector.
    screenPos = {};
    if (!camera)
        return false;
    const auto& scaleOf = GameHooks::Get().resolutionScale;
    const std::optional<float> scale = scaleOf ? scaleOf() : std::nullopt;
    if (!scale)
        throw StateError("the game has not started");
    const Vector3 pixels = camera->WorldToScreenPoint(worldPos);
    screenPos = {pixels.x * *scale, pixels.y * *scale, 0};
    return std::isfinite(screenPos.x);
}

} // namespace Game
