/*
 * Fetches the aim stage from the virtual camera once, at creation, then reads and writes its
 * tracked-object offset directly, so the camera has to be assigned before creation runs.
 */
#include "game/gameplay/camera/CameraOffsetCtrl.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CameraOffsetCtrl, Behaviour> registered("CameraOffsetCtrl");

} // namespace

void CameraOffsetCtrl::Describe(TypeBuilder<CameraOffsetCtrl>& type) {
    type.Field<&CameraOffsetCtrl::vCamera>("vCamera");
}

void CameraOffsetCtrl::OnCreate() {
    if (vCamera)
        Composer = vCamera->Aim();
}

void CameraOffsetCtrl::SetOffset(Vector3 offset) {
    if (Composer)
        Composer->trackedObjectOffset = offset;
}

Vector3 CameraOffsetCtrl::GetOffset() const {
    return Composer ? Composer->trackedObjectOffset : Vector3();
}

} // namespace Game
