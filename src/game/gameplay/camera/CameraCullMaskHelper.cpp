/*
 * Works straight on the camera found on the same object at creation: the mask read then is what a
 * revert puts back, and without a camera writes are dropped and reads give 0.
 */
#include "game/gameplay/camera/CameraCullMaskHelper.h"

#include "engine/scene/types/RegisterType.h"

namespace Game {
namespace {

const RegisterType<CameraCullMaskHelper, Behaviour> registered("CameraCullMaskHelper");

} // namespace

void CameraCullMaskHelper::Describe(TypeBuilder<CameraCullMaskHelper>&) {}

void CameraCullMaskHelper::OnCreate() {
    m_cam = Owner().GetComponent<Camera>();
    if (m_cam)
        m_CacheCullingMask = m_cam->cullingMask;
}

void CameraCullMaskHelper::SetCullMask(int mask) {
    if (m_cam)
        m_cam->cullingMask = mask;
}

int CameraCullMaskHelper::GetNowCullMask() const {
    return m_cam ? m_cam->cullingMask : 0;
}

} // namespace Game
