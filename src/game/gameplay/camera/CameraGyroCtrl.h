#pragma once

#include "engine/scene/Behaviour.h"
#include "game/core/Prelude.h"

namespace Game {

/// Tilts its object, a camera, by the gyroscope's rate, and springs it back towards a rest orientation, the
/// harder the faster the device turns. Only while the device has a gyroscope and it is on.
class CameraGyroCtrl final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraGyroCtrl>& type);

    static bool IsSupportsGyroscope();
    static void SetGyroEnable(bool enable);

    /// The rest orientation as local Euler angles, in degrees; scripts move it by writing them.
    Vector3 initEuler;
    float vertRotateRateScale = 1;
    float horiRotateRateScale = 1;
    /// Share of the way back in each frame.
    float restoreRate = 0.1f;
    Quaternion initRotation;
    Vector3 lastInitEuler;
    /// Radians per second.
    float maxRotateRate = Math::kPi;
    /// Of the latest frame.
    float factor = 0;
    float vertRotateRate = 0;
    float horiRotateRate = 0;

private:
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
};

} // namespace Game
