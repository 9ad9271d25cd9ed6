#pragma once

#include "engine/graphics/camera/VirtualCamera.h"
#include "game/core/Prelude.h"

namespace Game {

/// Sets the offset of a virtual camera's aim from its target, on the aim stage found when it is created.
class CameraOffsetCtrl final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraOffsetCtrl>& type);

    void SetOffset(Vector3 offset);
    /// Zero without an aim stage.
    Vector3 GetOffset() const;

    Handle<VirtualCamera> vCamera;
    Handle<CameraAim> Composer;

private:
    void OnCreate() override;
};

} // namespace Game
