#pragma once

#include "engine/graphics/camera/VirtualCamera.h"
#include "game/core/Prelude.h"

namespace Game {

/// Empties and restores the culling mask of the camera beside it, which it notes when it is created.
class CameraCullMaskHelper final : public Behaviour {
public:
    static void Describe(TypeBuilder<CameraCullMaskHelper>& type);

    void SetCullMaskEmpty() { SetCullMask(0); }
    void SetCullMask(int mask);
    void RevertCullMask() { SetCullMask(m_CacheCullingMask); }
    int GetNowCullMask() const;

private:
    void OnCreate() override;

    Handle<Camera> m_cam;
    int m_CacheCullingMask = 0;
};

} // namespace Game
