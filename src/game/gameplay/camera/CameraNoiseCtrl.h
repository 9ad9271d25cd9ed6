#pragma once

#include "engine/graphics/camera/VirtualCamera.h"
#include "game/core/Prelude.h"

namespace Game {

/// Sets the shake of a virtual camera's noise stage, found when it is created. Without one it does nothing.
class CameraNoiseCtrl final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraNoiseCtrl>& type);

    void SetAmplitude(float amplitude);
    /// 0 without a noise stage.
    float GetAmplitude() const;

    Handle<VirtualCamera> vCamera;
    Handle<CameraNoise> noise;

private:
    void OnCreate() override;
};

} // namespace Game
