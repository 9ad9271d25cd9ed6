#pragma once

#include "engine/graphics/camera/VirtualCamera.h"
#include "game/core/Prelude.h"

namespace Game {

/// Eases a virtual camera's field of view and dutch towards their targets, between a near and a far field of
/// view. Degrees; the speeds are shares of the gap per second.
class CameraLensCtrl final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraLensCtrl>& type);

    /// The lens takes the far field of view and no dutch at once.
    void ResetDefault();
    void Reset(float fov, float dutch);
    void SetFov2Near() { targetFov = nearFov; }
    void SetFov2Far() { targetFov = farFov; }

    /// Required.
    Handle<VirtualCamera> vCamera;
    float farFov = 60;
    float nearFov = 40;
    float targetFov = 60;
    float targetDutch = 0;
    float fovSpeed = 5;
    float dutchSpeed = 5;
    bool LerpLens = true;

private:
    void OnUpdate() override;
};

} // namespace Game
