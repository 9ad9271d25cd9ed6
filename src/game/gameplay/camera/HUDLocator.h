#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/graphics/components/Camera.h"
#include "game/core/Prelude.h"

namespace Game {

/// Keeps its UI element over a point of the world, as one camera sees it, while `isSyncPos` is set. The
/// camera and the margins are shared by every locator. Main thread only.
class HUDLocator final : public Behaviour {
public:
    static void Describe(TypeBuilder<HUDLocator>& type);

    /// How far beyond each edge of the view, in shares of it, a point is still placed.
    static inline float ViewPointSafeDeltaX = 0.2f;
    static inline float ViewPointSafeDeltaY = 0.2f;
    /// The main camera when unset.
    static inline Handle<Camera> CullingCamera;

    /// The point's place on the screen, in pixels scaled by the game's resolution scale. False, with zero,
    /// for a point beyond the margins or behind the camera, or without a camera.
    static bool WorldPosToScreenPos(Vector3 worldPos, Vector3& screenPos);

    Handle<UI::RectTransform> RectTrans;
    bool isSyncPos = false;
    Vector3 worldPos;

private:
    void OnCreate() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
};

} // namespace Game
