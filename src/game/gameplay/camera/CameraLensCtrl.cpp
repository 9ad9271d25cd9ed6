/*
 * While easing is on, each frame closes a share of the gap between the lens and its targets, so
 * the lens slows as it nears them. The resets write the lens at once and move the field-of-view
 * target with it, or the next frame would ease the view away again.
 */
#include "game/gameplay/camera/CameraLensCtrl.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CameraLensCtrl, Behaviour> registered("CameraLensCtrl");

// The clamp keeps a long frame from overshooting: at speed 5, a frame of 0.2 seconds or more
// reaches the target instead of passing it.
float Closer(float value, float target, float share) {
    return value + (target - value) * Math::Clamp01(share);
}

} // namespace

void CameraLensCtrl::Describe(TypeBuilder<CameraLensCtrl>& type) {
    type.Field<&CameraLensCtrl::vCamera>("vCamera")
        .Field<&CameraLensCtrl::farFov>("farFov")
        .Field<&CameraLensCtrl::nearFov>("nearFov")
        .Field<&CameraLensCtrl::targetFov>("targetFov")
        .Field<&CameraLensCtrl::targetDutch>("targetDutch")
        .Field<&CameraLensCtrl::fovSpeed>("fovSpeed")
        .Field<&CameraLensCtrl::dutchSpeed>("dutchSpeed")
        .Field<&CameraLensCtrl::LerpLens>("LerpLens");
}

void CameraLensCtrl::OnUpdate() {
    if (!LerpLens)
        return;
    LensSettings& lens = vCamera->lens;
    lens.fieldOfView = Closer(lens.fieldOfView, targetFov, Time::Delta() * fovSpeed);
    lens.dutch = Closer(lens.dutch, targetDutch, Time::Delta() * dutchSpeed);
}

void CameraLensCtrl::ResetDefault() {
    vCamera->lens.fieldOfView = farFov;
    vCamera->lens.dutch = 0;
    targetFov = farFov;
}

void CameraLensCtrl::Reset(float fov, float dutch) {
    vCamera->lens.fieldOfView = fov;
    vCamera->lens.dutch = dutch;
    targetFov = fov;
}

} // namespace Game
