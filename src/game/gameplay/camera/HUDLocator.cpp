/*
 * Each update fills in the shared camera when it is unset, and each late update projects the world
 * point and moves the UI element there. When the projection is refused, the element keeps its last
 * position.
 */
#include "game/gameplay/camera/HUDLocator.h"

#include "engine/scene/types/RegisterType.h"
#include "game/core/resolution/ScreenPlacement.h"

namespace Game {
namespace {

const RegisterType<HUDLocator, Behaviour> registered("HUDLocator");

} // namespace

void HUDLocator::Describe(TypeBuilder<HUDLocator>& type) {
    type.Field<&HUDLocator::isSyncPos>("isSyncPos").Field<&HUDLocator::worldPos>("worldPos");
}

bool HUDLocator::WorldPosToScreenPos(Vector3 worldPos, Vector3& screenPos) {
    screenPos = {};
    if (!CullingCamera)
        return false;
    const Vector3 view = CullingCamera->WorldToViewportPoint(worldPos);
    // Behind the camera the projection mirrors the point, which can then land inside the margins.
    if (!(view.z > 0))
        return false;
    // With the default margin of 0.2, a viewport x from -0.2 to 1.2 passes, so an element slides
    // out past the edge of the view instead of stopping at it.
    if (view.x > 1 + ViewPointSafeDeltaX || view.x < -ViewPointSafeDeltaX ||
        view.y > 1 + ViewPointSafeDeltaY || view.y < -ViewPointSafeDeltaY)
        return false;
    return Game::WorldPosToScreenPos(CullingCamera, worldPos, screenPos);
}

void HUDLocator::OnCreate() {
    RectTrans = UI::RectTransform::On(Owner());
}

void HUDLocator::OnUpdate() {
    if (!CullingCamera)
        CullingCamera = Camera::Main();
}

void HUDLocator::OnLateUpdate() {
    Vector3 screenPos;
    if (isSyncPos && CullingCamera && RectTrans && WorldPosToScreenPos(worldPos, screenPos))
        RectTrans->SetAnchoredPosition({screenPos.x, screenPos.y});
}

} // namespace Game
