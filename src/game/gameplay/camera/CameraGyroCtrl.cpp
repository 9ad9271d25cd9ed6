/*
 * Each frame with the gyroscope on, turns the object by the clamped rates, then slerps it part of
 * the way back to a rest rotation. The rest is read from the transform at start, rebuilt when
 * scripts change the Euler angles, and put back on disable.
 */
#include "game/gameplay/camera/CameraGyroCtrl.h"

#include "engine/input/Input.h"
#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CameraGyroCtrl, Behaviour> registered("CameraGyroCtrl");

} // namespace

void CameraGyroCtrl::Describe(TypeBuilder<CameraGyroCtrl>& type) {
    type.Field<&CameraGyroCtrl::initEuler>("initEuler")
        .Field<&CameraGyroCtrl::vertRotateRateScale>("vertRotateRateScale")
        .Field<&CameraGyroCtrl::horiRotateRateScale>("horiRotateRateScale")
        .Field<&CameraGyroCtrl::restoreRate>("restoreRate");
}

bool CameraGyroCtrl::IsSupportsGyroscope() {
    return Input::IsGyroscopePresent();
}

void CameraGyroCtrl::SetGyroEnable(bool enable) {
    Input::SetGyroEnabled(enable);
}

void CameraGyroCtrl::OnStart() {
    initRotation = GetTransform().LocalRotation();
    initEuler = lastInitEuler = GetTransform().LocalEulerAngles();
}

void CameraGyroCtrl::OnDisable() {
    GetTransform().SetLocalRotation(initRotation);
}

void CameraGyroCtrl::OnUpdate() {
    if (!Input::IsGyroscopePresent() || !Input::IsGyroEnabled())
        return;
    // The quaternion is rebuilt once the angles have moved by about 0.00001 degrees or more, so an
    // untouched rest keeps the exact rotation read at start.
    if ((initEuler - lastInitEuler).SqrMagnitude() >= 9.99999944e-11f) {
        initRotation = Quaternion::Euler(initEuler);
        lastInitEuler = initEuler;
    }
    const Vector3 rate = Input::GyroRotationRateUnbiased();
    vertRotateRate = std::clamp(rate.x, -maxRotateRate, maxRotateRate);
    horiRotateRate = std::clamp(rate.y, -maxRotateRate, maxRotateRate);
    factor = std::max(std::abs(vertRotateRate), std::abs(horiRotateRate)) / maxRotateRate;
    Transform& transform = GetTransform();
    // The rates are taken as degrees for the frame, unscaled by its length: the tilt was tuned that way.
    const Quaternion turn =
        Quaternion::Euler({vertRotateRate * vertRotateRateScale, horiRotateRate * horiRotateRateScale, 0});
    const Quaternion turned = transform.LocalRotation() * turn;
    // With the default rate of 0.1, a barely turning device goes back about a tenth of the way,
    // and one turning at the clamp, where the factor is 1, a fifth.
    transform.SetLocalRotation(Quaternion::Slerp(turned, initRotation, restoreRate * (1 + factor)));
}

} // namespace Game
