/*
 * Looks up the noise stage once, at creation, then reads and writes its amplitude gain directly; a
 * virtual camera assigned after that is not looked up here.
 */
#include "game/gameplay/camera/CameraNoiseCtrl.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CameraNoiseCtrl, Behaviour> registered("CameraNoiseCtrl");

} // namespace

void CameraNoiseCtrl::Describe(TypeBuilder<CameraNoiseCtrl>& type) {
    type.Field<&CameraNoiseCtrl::vCamera>("vCamera");
}

void CameraNoiseCtrl::OnCreate() {
    if (vCamera)
        noise = vCamera->Noise();
}

void CameraNoiseCtrl::SetAmplitude(float amplitude) {
    if (noise)
        noise->amplitudeGain = amplitude;
}

float CameraNoiseCtrl::GetAmplitude() const {
    return noise ? noise->amplitudeGain : 0;
}

} // namespace Game
